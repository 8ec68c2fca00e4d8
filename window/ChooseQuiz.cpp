#include "window/ChooseQuiz.h"

#include "platform/Desktop.h"
#include "platform/Dispatch.h"
#include "quiz/Preferences.h"
#include "window/Texts.h"

namespace pelnora {

std::optional<QuizFolder> ChooseQuizFolder()
{
    const auto chosen = platform::Desktop().ChooseFolder(texts::kChooseQuizCaption, Preferences::RecentQuizzes());
    if (!chosen)
        return std::nullopt;
    QuizFolderOpening opening = OpenQuizFolder(*chosen);
    if (!opening.folder) {
        // The box shows the program's 8-bit texts; the problem is UTF-8.
        platform::ShowErrorBox(opening.problem);
        return std::nullopt;
    }
    Preferences::RememberQuiz(opening.folder->Root());
    return opening.folder;
}

}  // namespace pelnora
