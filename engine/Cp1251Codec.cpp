#include "engine/Cp1251Codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace pelnora {

namespace {

// Windows-1251 bytes 0x80 to 0xFF as Unicode. The one byte the code page
// leaves out, 0x98, stands for U+0098, as on Windows. The table is the code
// page's own; it is held here rather than asked of iconv because C libraries
// differ in what iconv does with text the code page lacks (glibc stops at
// it, musl writes '*'), and the browser's C library would bring every code
// page's tables along for this one.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

void AppendUtf8(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view cp1251)
{
    // ASCII is the same in both, and long lines are mostly ASCII.
    if (std::all_of(cp1251.begin(), cp1251.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(cp1251);
    std::string utf8;
    utf8.reserve(cp1251.size());
    for (const char byte : cp1251) {
        const auto code = static_cast<unsigned char>(byte);
        AppendUtf8(code < 0x80 ? code : kHighHalf[code - 0x80], utf8);
    }
    return utf8;
}

std::string Utf8ToCp1251(std::string_view utf8, ConversionLoss* loss)
{
    static const std::unordered_map<std::string, char> kTable = [] {
        std::unordered_map<std::string, char> table;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char cp1251 = static_cast<char>(byte);
            table.emplace(Cp1251ToUtf8(std::string_view(&cp1251, 1)), cp1251);
        }
        return table;
    }();
    std::string cp1251;
    cp1251.reserve(utf8.size());
    while (!utf8.empty()) {
        if (static_cast<unsigned char>(utf8.front()) < 0x80) {
            cp1251.push_back(utf8.front());
            utf8.remove_prefix(1);
            continue;
        }
        const std::size_t length = Utf8SequenceLength(utf8);
        if (length == 0) {
            cp1251.push_back('?');
            if (loss != nullptr)
                ++loss->broken;
            utf8.remove_prefix(1);
            continue;
        }
        const auto found = kTable.find(std::string(utf8.substr(0, length)));
        if (found != kTable.end()) {
            cp1251.push_back(found->second);
        } else {
            cp1251.push_back('?');
            if (loss != nullptr)
                ++loss->unmappable;
        }
        utf8.remove_prefix(length);
    }
    return cp1251;
}

Utf16ToUtf8::Utf16ToUtf8(bool bigEndian)
    : bigEndian_(bigEndian)
{
}

void Utf16ToUtf8::Convert(std::string_view utf16, std::string& out)
{
    pending_.append(utf16);
    const auto unit = [this](std::size_t at) {
        const auto first = static_cast<unsigned char>(pending_[at]);
        const auto second = static_cast<unsigned char>(pending_[at + 1]);
        return static_cast<char16_t>(bigEndian_ ? (first << 8) | second : (second << 8) | first);
    };
    std::size_t at = 0;
    while (at + 2 <= pending_.size()) {
        const char16_t code = unit(at);
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (at + 4 > pending_.size())
                break;  // a character split at the end: wait for the rest
            const char16_t low = unit(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(0x10000 + ((static_cast<char32_t>(code) - 0xD800) << 10) + (low - 0xDC00), out);
                at += 4;
                continue;
            }
        }
        // A lone surrogate is no character.
        AppendUtf8(code >= 0xD800 && code <= 0xDFFF ? U'?' : code, out);
        at += 2;
    }
    pending_.erase(0, at);
}

}  // namespace pelnora
