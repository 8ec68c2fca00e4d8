#pragma once

#include <QString>

#include <string>

namespace pelnora::platform {

// Windows-1251 bytes, as a question file or a file name may hold them, read
// as Unicode. Every byte maps to its own character.
QString FromCp1251(const std::string& bytes);

// Back to Windows-1251; characters without a byte there become '?'.
std::string ToCp1251(const QString& text);

}  // namespace pelnora::platform
