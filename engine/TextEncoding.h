#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelnora {

// Question files are Windows-1251, as written on Windows; files saved by a
// Linux editor are UTF-8. A file is read as UTF-8 when it starts with the
// UTF-8 byte-order mark, or when all of it is valid UTF-8 and it holds at
// least one multi-byte sequence. Anything else is Windows-1251, byte for
// byte, so every Windows file reads as before. Pure ASCII is the same in both.
enum class TextEncoding { Windows1251, Utf8 };

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct EncodingGuess {
    TextEncoding encoding = TextEncoding::Windows1251;
    bool byteOrderMark = false;  // the file starts with it; it is not text
    bool fromUtf16 = false;      // UTF-16 with its byte-order mark, read as UTF-8
};

// UTF-16 as Windows Notepad saves "Unicode": little- or big-endian, known
// by its byte-order mark.
enum class Utf16Order { None, LittleEndian, BigEndian };
Utf16Order Utf16ByteOrderMark(std::string_view start);

// Checks UTF-8 piece by piece, so a file need not be held whole. Overlong
// forms, surrogates and code points above U+10FFFF are invalid.
class Utf8Validator final {
public:
    void Feed(std::string_view bytes);
    // Call after the last piece: a sequence cut off by the end is invalid.
    bool Valid() const { return valid_ && pending_ == 0; }
    bool SawMultiByte() const { return sawMultiByte_; }
    // A byte was refused (an unfinished sequence at the end is not yet broken).
    bool Broken() const { return !valid_; }

private:
    bool valid_ = true;
    bool sawMultiByte_ = false;
    int pending_ = 0;           // continuation bytes still expected
    unsigned char low_ = 0x80;  // allowed range of the next continuation byte
    unsigned char high_ = 0xBF;
};

// The decision for a whole file held in memory.
EncodingGuess DetectEncoding(std::string_view file);

// The decision from the file's first bytes and a validator fed the file
// (all of it, or only its start when `sawEnd` is false).
EncodingGuess DecideEncoding(std::string_view start, const Utf8Validator& scanned, bool sawEnd = true);

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0.
std::size_t Utf8SequenceLength(std::string_view bytes);

// The text with every byte that is no valid UTF-8 as '?'.
std::string ValidUtf8(std::string_view bytes);

// What became of a line's text on the way to Windows-1251.
struct ConversionLoss {
    int unmappable = 0;  // characters Windows-1251 cannot hold, shown as '?'
    int broken = 0;      // bytes that are no valid UTF-8, shown as '?'
};

}  // namespace pelnora
