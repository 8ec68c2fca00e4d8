#pragma once

#include "engine/Language.h"
#include "engine/QuestionFile.h"
#include "engine/RandomSource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pelnora {

enum class BeginOutcome { Started, FilesMissing, Error };

struct BeginResult {
    BeginOutcome outcome = BeginOutcome::FilesMissing;
    std::string errorMessage;  // set for Error
};

enum class NextOutcome { Question, End };

struct NextResult {
    NextOutcome outcome = NextOutcome::End;
    // For a question:
    std::string pictureName;
    // The name's bytes as written in a UTF-8 file, tried first as a file
    // name; empty for a Windows-1251 file.
    std::string pictureNameAsWritten;
    std::string statusText;
    std::array<std::string, 4> buttonCaptions;  // answers in button order, buttons 0 to 3
    // For the end:
    std::string mark;
};

enum class JudgeOutcome { Ignored, Right, Wrong };

struct JudgeResult {
    JudgeOutcome outcome = JudgeOutcome::Ignored;
    std::vector<int> rightButtons;  // for Wrong: the buttons (0 to 3) that carry the right answer
};

// The state of the one quiz of a run and the three operations that move it
// on. Knows nothing of windows: it returns what happened and the window shows it.
class QuizState final {
public:
    explicit QuizState(std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>());

    // Checks that both question files exist, opens the one of the language
    // from its first line and reads the number of questions. A count that is
    // not an integer, or is 0 or less, is an error; the file then stays open
    // and a later call opens it again.
    BeginResult BeginQuiz(Language language);

    // Reads the next question block, or meets the end of the quiz. Opens
    // answering only when it gives a question. Call only after BeginQuiz started.
    NextResult NextQuestion(Language language);

    // Judges a pressed button's caption against the right answer, once per question.
    JudgeResult JudgeAnswer(const std::string& caption);

    std::int32_t TotalQuestions = 0;
    std::int32_t RightCount = 0;
    std::int32_t WrongCount = 0;
    std::array<std::string, 4> Answers;  // file order: Answers[0] is the right one
    bool AnswerOpen = false;
    pelnora::QuestionFile QuestionFile;

private:
    std::unique_ptr<RandomSource> random_;
    std::array<std::string, 4> buttonCaptions_;
};

}  // namespace pelnora
