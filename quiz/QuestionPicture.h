#pragma once

#include "engine/QuizGame.h"
#include "platform/PictureView.h"
#include "quiz/PictureIndex.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace pelnora {

// Shows each question's picture in a picture view. A name that would reach
// outside the quiz, a file that is not there and a file that cannot be
// decoded all read as a missing picture: the placeholder shows, never the
// picture before, and the question goes on.
class QuestionPicture final {
public:
    explicit QuestionPicture(platform::PictureLoader& loader) : loader_(loader) {}

    enum class Start { Loading, Missing };
    // Told on the GUI thread when a load is over: shown, or missing.
    using Settled = std::function<void(bool missing)>;

    // Starts showing the picture of the question the view holds. One missing
    // at lookup is known at once; a load tells `settled` when it is over.
    Start Show(const std::filesystem::path& quizFolder, const GameView& view, Settled settled);

    // The quiz opened (again): its folders are listed afresh at its first
    // question.
    void Forget() { pictures_.reset(); }

private:
    platform::PictureLoader& loader_;
    std::optional<PictureIndex> pictures_;
};

}  // namespace pelnora
