#pragma once

#include "quiz/QuizFolder.h"

#include <optional>

namespace pelnora {

// The folder chooser, with the quizzes chosen before offered first. A
// folder that is no quiz folder is told in the error box; one that is, is
// remembered for next time. Nothing when cancelled.
std::optional<QuizFolder> ChooseQuizFolder();

}  // namespace pelnora
