#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace pelnora {

// A Russian text written readably in the source (UTF-8) and held as the
// Windows-1251 bytes the program shows, converted while compiling. Takes
// ASCII and the Cyrillic letters А-я, Ё and ё; any other character does not
// compile.
template <std::size_t N>
struct Cp1251Literal {
    char text[N] = {};
    std::size_t size = 0;

    consteval Cp1251Literal(const char (&utf8)[N])  // NOLINT: implicit, as a literal
    {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            if (lead < 0x80) {
                text[size++] = static_cast<char>(lead);
                continue;
            }
            if (i + 2 >= N || (lead != 0xD0 && lead != 0xD1))
                throw std::invalid_argument("not a Cyrillic letter");
            const unsigned code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
            if (code >= 0x410 && code <= 0x44F)
                text[size++] = static_cast<char>(0xC0 + (code - 0x410));
            else if (code == 0x401)  // Ё
                text[size++] = static_cast<char>(0xA8);
            else if (code == 0x451)  // ё
                text[size++] = static_cast<char>(0xB8);
            else
                throw std::invalid_argument("not a Cyrillic letter");
        }
    }

    constexpr const char* c_str() const { return text; }
    constexpr std::string_view view() const { return {text, size}; }
};

}  // namespace pelnora
