#pragma once

#include <QString>

#include <string>

namespace pelnora::platform {

// Captions and file contents are 8-bit Windows-1251 text; they become Unicode
// only where they are drawn. Every byte maps to its own character.
QString FromCp1251(const std::string& bytes);

// Back to Windows-1251; characters without a byte there become '?'.
std::string ToCp1251(const QString& text);

// A caption as it reads on screen: "&x" shows x (underlined), "&&" shows "&".
QString WithoutMnemonics(const QString& caption);

}  // namespace pelnora::platform
