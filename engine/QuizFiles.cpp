/*
 * Builds the paths of a quiz's question files and decides which paths a quiz's programs may read.
 * A Boundary holds canonical real paths, with links resolved, and accepts a path whose real path
 * begins with one of them component by component. QuizBoundary admits both the quiz folder and its
 * `ris` folder. PicturePlaceOf splits a picture name at either slash into folders and a ".jpg"
 * file name, refusing parts that could leave the picture folder.
 */
#include "engine/QuizFiles.h"

#include <algorithm>
#include <system_error>

namespace pelnora {

std::filesystem::path QuestionFileInQuiz(Language language)
{
    return std::filesystem::path(kPictureFolder) /
           (language == Language::English ? kEnglishQuestionFileName : kRussianQuestionFileName);
}

std::filesystem::path QuestionFilePath(const std::filesystem::path& quizFolder, Language language)
{
    return quizFolder / QuestionFileInQuiz(language);
}

std::vector<std::string> QuestionFilesInQuiz()
{
    return {QuestionFileInQuiz(Language::English).generic_string(),
            QuestionFileInQuiz(Language::Russian).generic_string()};
}

bool FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    // The error_code overload gives false for a missing path or a failure instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

namespace {

std::filesystem::path RealPath(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(path, error);
    // canonical needs the path to exist. Any failure gives an empty path, which callers take as
    // outside.
    return error ? std::filesystem::path() : real;
}

}  // namespace

Boundary::Boundary(const std::filesystem::path& folder)
{
    if (std::filesystem::path real = RealPath(folder); !real.empty())
        real_.push_back(std::move(real));
}

bool Boundary::Holds(const std::filesystem::path& path) const
{
    if (real_.empty())
        return false;
    const std::filesystem::path real = RealPath(path);
    if (real.empty())
        return false;
    return std::any_of(real_.begin(), real_.end(), [&real](const std::filesystem::path& inside) {
        // Compares whole components, so "/q/ris2" is not inside "/q/ris". The folder itself counts
        // as inside.
        const auto [end, at] = std::mismatch(inside.begin(), inside.end(), real.begin(), real.end());
        return end == inside.end();
    });
}

Boundary QuizBoundary(const std::filesystem::path& quizFolder)
{
    Boundary boundary;
    // ris is resolved on its own, so a ris that is a link adds its target to the boundary. A
    // missing ris adds nothing.
    for (const std::filesystem::path& chosen : {quizFolder, quizFolder / kPictureFolder}) {
        if (std::filesystem::path real = RealPath(chosen); !real.empty())
            boundary.real_.push_back(std::move(real));
    }
    return boundary;
}

bool ResolvesInside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    return Boundary(folder).Holds(path);
}

bool QuestionFileUsable(const std::filesystem::path& quizFolder, Language language)
{
    const std::filesystem::path file = QuestionFilePath(quizFolder, language);
    return FileExists(file) && QuizBoundary(quizFolder).Holds(file);
}

std::optional<PicturePlace> PicturePlaceOf(const std::string& pictureName)
{
    if (pictureName.find('\0') != std::string::npos)
        return std::nullopt;
    PicturePlace place;
    std::size_t start = 0;
    // Splits at either separator: "sub\owl" gives folders {"sub"} and then "owl.jpg". A leading
    // separator makes an empty first folder, which is refused.
    for (std::size_t at; (at = pictureName.find_first_of("/\\", start)) != std::string::npos; start = at + 1) {
        std::string folder = pictureName.substr(start, at - start);
        if (folder.empty() || folder == "." || folder == "..")
            return std::nullopt;
        place.folders.push_back(std::move(folder));
    }
    // An empty name, or one ending in a separator, has no file part.
    if (start == pictureName.size())
        return std::nullopt;
    place.fileName = pictureName.substr(start) + ".jpg";
    return place;
}

}  // namespace pelnora
