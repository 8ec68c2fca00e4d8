/*
 * Turns a folder name typed by a user into a QuizFolder. The name is normalized and a trailing
 * slash is dropped. A folder named like the picture folder, with no such folder inside it, is
 * taken to mean its parent. The result must exist, be a directory and allow entry (`stat`, then
 * `access` with `X_OK`); otherwise the returned text names the folder and quotes the `strerror`
 * message.
 */
#include "quiz/QuizFolder.h"

#include "engine/QuizFiles.h"
#include "engine/Quoting.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace pelnora {

namespace fs = std::filesystem;

fs::path QuizFolder::Pictures() const
{
    return root_ / kPictureFolder;
}

fs::path QuizFolder::QuestionFile(Language language) const
{
    return QuestionFilePath(root_, language);
}

QuizFolderOpening OpenQuizFolder(const std::string& argument)
{
    fs::path target = argument.empty() ? fs::path(".") : fs::path(argument).lexically_normal();
    // `lexically_normal` keeps a trailing separator as an empty file name, so "quiz/ris/" loses it
    // here and becomes "quiz/ris", which the test below can then match.
    if (target.filename().empty() && target.has_parent_path())  // "quiz/ris/"
        target = target.parent_path();
    std::error_code error;
    if (target.filename() == kPictureFolder && !fs::is_directory(target / kPictureFolder, error) &&
        fs::is_directory(target, error))
        target = fs::absolute(target, error).parent_path();

    struct stat facts {};
    int problem = 0;
    if (::stat(target.c_str(), &facts) != 0)
        problem = errno;
    else if (!S_ISDIR(facts.st_mode))
        problem = ENOTDIR;
    else if (::access(target.c_str(), X_OK) != 0)
        problem = errno;
    if (problem != 0) {
        // An empty argument stands for the working directory, so the message shows "." rather than
        // empty quotes.
        const std::string shown = argument.empty() ? "." : QuotedUtf8(argument, 200);
        return {std::nullopt, "Cannot open the quiz folder \"" + shown + "\": " + std::strerror(problem)};
    }
    return {QuizFolder(target), {}};
}

}  // namespace pelnora
