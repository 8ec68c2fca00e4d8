#pragma once

#include "engine/Language.h"

#include <optional>
#include <string>

namespace pelnora {

// Where a quiz keeps its files, relative to the working directory. The names
// are written with the backslash of the files' home platform and mapped to
// the local separator in NativePath.
inline constexpr const char* kEnglishQuestionFile = "ris\\ven.ani";
inline constexpr const char* kRussianQuestionFile = "ris\\vru.ani";
inline constexpr const char* kPictureFolder = "ris";

std::string NativePath(std::string path);

std::string QuestionFilePath(Language language);

// True only for an existing regular file (a directory of that name does not count).
bool FileExists(const std::string& path);

// name + ".jpg", the picture's file name inside the picture folder, or
// nothing when the name would reach outside it.
std::optional<std::string> PictureFileName(const std::string& pictureName);

}  // namespace pelnora
