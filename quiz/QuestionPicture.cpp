/*
 * Finds the question's picture through a PictureIndex built on first use, shows the placeholder
 * when lookup fails, and otherwise loads the file in the background.
 */
#include "quiz/QuestionPicture.h"

#include "quiz/QuizFolder.h"

#include <utility>

namespace pelnora {

QuestionPicture::Start QuestionPicture::Show(const std::filesystem::path& quizFolder, const GameView& view,
                                             Settled settled)
{
    if (!pictures_)
        pictures_.emplace(QuizFolder(quizFolder).Pictures());
    const auto file = pictures_->Find(view.pictureName, view.pictureNameAsWritten);
    if (!file) {
        loader_.ShowPlaceholder();
        return Start::Missing;
    }
    // A non-empty problem from the loader is reported to settled as missing.
    loader_.LoadFromFileInBackground(file->string(), [settled = std::move(settled)](const std::string& problem) {
        if (settled)
            settled(!problem.empty());
    });
    return Start::Loading;
}

}  // namespace pelnora
