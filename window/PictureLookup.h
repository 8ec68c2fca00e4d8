#pragma once

#include <optional>
#include <string>

namespace pelnora {

// The file that holds a question's picture, found the way the window looks
// for it: for a UTF-8 question file the name as written first, then the
// Windows-1251 name as Windows would find it (see WindowsFileNames.h). A name
// that would reach outside the picture folder finds nothing.
std::optional<std::string> FindQuestionPicture(const std::string& pictureName, const std::string& nameAsWritten);

}  // namespace pelnora
