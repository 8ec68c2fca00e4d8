#pragma once

#include "engine/TextEncoding.h"

#include <string>
#include <string_view>

namespace pelnora {

// Windows-1251, the 8-bit code page of the program's texts and of question
// files written on Windows, to and from UTF-8. Every
// byte maps to a character: the one byte the code page leaves out, 0x98,
// stands for U+0098, as on Windows, so every byte comes back the same.
std::string Cp1251ToUtf8(std::string_view cp1251);

// A character with no place in the code page, and a byte that is no valid
// UTF-8, become '?', counted in `loss` when given.
std::string Utf8ToCp1251(std::string_view utf8, ConversionLoss* loss = nullptr);

// UTF-16 turned into UTF-8 piece by piece, as a file is read: a character
// split between pieces waits for the next one; one that is no valid UTF-16
// (a lone surrogate) becomes '?'.
class Utf16ToUtf8 final {
public:
    explicit Utf16ToUtf8(bool bigEndian);

    // Appends the UTF-8 of `utf16` (after what was left over) to `out`.
    void Convert(std::string_view utf16, std::string& out);

private:
    bool bigEndian_;
    std::string pending_;  // the bytes of a character not yet complete
};

}  // namespace pelnora
