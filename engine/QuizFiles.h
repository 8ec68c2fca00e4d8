#pragma once

#include "engine/Language.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelnora {

// A quiz is the folder `ris` inside a quiz folder: two question files and
// the pictures beside them.
inline constexpr const char* kPictureFolder = "ris";
inline constexpr const char* kEnglishQuestionFileName = "ven.ani";
inline constexpr const char* kRussianQuestionFileName = "vru.ani";

// ris/ven.ani or ris/vru.ani, relative to the quiz folder.
std::filesystem::path QuestionFileInQuiz(Language language);

std::filesystem::path QuestionFilePath(const std::filesystem::path& quizFolder, Language language);

// Every question file's path in a quiz, English first ("ris/ven.ani",
// "ris/vru.ani"): the names that make a set of files a quiz, exactly as the
// game reads them (letter case included).
std::vector<std::string> QuestionFilesInQuiz();

// True only for an existing regular file (a directory of that name does not count).
bool FileExists(const std::filesystem::path& path);

// True when the path, its links followed, lies inside the folder (also
// through links): a quiz from elsewhere may not make the programs read
// files outside it.
bool ResolvesInside(const std::filesystem::path& path, const std::filesystem::path& folder);

// The same, for many paths against one folder: the folder's real path is
// found once.
class Boundary final {
public:
    explicit Boundary(const std::filesystem::path& folder);
    bool Holds(const std::filesystem::path& path) const;

private:
    friend Boundary QuizBoundary(const std::filesystem::path& quizFolder);
    Boundary() = default;

    std::vector<std::filesystem::path> real_;  // none resolved: nothing is inside
};

// What a quiz's programs may read. The folder the parent named and a `ris`
// that is a link are the parent's own choice: their real paths are the
// boundary. Links inside the quiz that lead out of it are refused, so a
// downloaded quiz cannot make a program read other files.
Boundary QuizBoundary(const std::filesystem::path& quizFolder);

// A question file the game reads: a regular file inside the quiz's boundary.
bool QuestionFileUsable(const std::filesystem::path& quizFolder, Language language);

// Where a picture name points inside the picture folder: a Windows quiz may
// keep pictures in folders of `ris`, written "sub\owl" (or "sub/owl"). The
// folders, then the file name: the last part + ".jpg".
struct PicturePlace {
    std::vector<std::string> folders;
    std::string fileName;
    bool operator==(const PicturePlace&) const = default;
};

// Nothing when the name would reach outside the picture folder: a leading
// separator, an empty, "." or ".." folder, an empty last part, a NUL byte.
std::optional<PicturePlace> PicturePlaceOf(const std::string& pictureName);

}  // namespace pelnora
