#include "engine/Cp1251Codec.h"
#include "engine/TextEncoding.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelnora {
namespace {

struct DetectionCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    bool byteOrderMark;
};

class Detection : public ::testing::TestWithParam<DetectionCase> {};

TEST_P(Detection, DecidesOncePerFile)
{
    const DetectionCase& c = GetParam();
    const EncodingGuess guess = DetectEncoding(c.bytes);
    EXPECT_EQ(guess.encoding, c.encoding);
    EXPECT_EQ(guess.byteOrderMark, c.byteOrderMark);
}

INSTANTIATE_TEST_SUITE_P(
    TextEncoding, Detection,
    ::testing::Values(
        DetectionCase{"Empty", "", TextEncoding::Windows1251, false},
        DetectionCase{"Ascii", "2\r\nowl\r\nOwl\r\n", TextEncoding::Windows1251, false},
        // "Сова" and "Лиса" in Windows-1251: letter bytes follow letter bytes.
        DetectionCase{"Windows1251Russian", "1\r\n\xD1\xEE\xE2\xE0\r\n\xCB\xE8\xF1\xE0\r\n", TextEncoding::Windows1251, false},
        DetectionCase{"Utf8Russian", "1\n\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0\n", TextEncoding::Utf8, false},
        DetectionCase{"Utf8RussianWithMark", "\xEF\xBB\xBF" "1\n\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0\n", TextEncoding::Utf8, true},
        DetectionCase{"MarkAlone", "\xEF\xBB\xBF", TextEncoding::Utf8, true},
        DetectionCase{"Utf8WithABrokenSequence", "\xD0\xA1\xD0\n", TextEncoding::Windows1251, false},
        DetectionCase{"MarkWithABrokenSequence", "\xEF\xBB\xBF\xD0\xA1\xD0\n", TextEncoding::Utf8, true},
        DetectionCase{"CutAtTheEnd", "\xD0\xA1\xD0", TextEncoding::Windows1251, false},
        DetectionCase{"OverlongSlash", "\xC0\xAF", TextEncoding::Windows1251, false},
        DetectionCase{"Surrogate", "\xED\xA0\x80", TextEncoding::Windows1251, false},
        DetectionCase{"PastUnicode", "\xF4\x90\x80\x80", TextEncoding::Windows1251, false},
        DetectionCase{"CurlyApostrophe", "Owl\xE2\x80\x99s\n", TextEncoding::Utf8, false},
        // "Р°" in Windows-1251 is D0 B0, which is also "а" in UTF-8: such a
        // file is read as UTF-8 (the README says so).
        DetectionCase{"Windows1251ThatIsValidUtf8", "\xD0\xB0\n", TextEncoding::Utf8, false}),
    [](const auto& row) { return std::string(row.param.name); });

// A file is read in pieces, so a sequence may be cut anywhere: the range a
// lead byte allows its next byte must hold across the cut.
TEST(TextEncoding, ValidatorTakesAFileInPieces)
{
    struct Case {
        std::string bytes;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"\xD0\xA1\xD0\xBE\xF0\x9F\x90\xB1", true},
        {"a\xE0\xA0\x80\xED\x9F\xBF\xF4\x8F\xBF\xBF", true},  // the edges of each range
        {"a\xE0\x9F\xBF", false},                             // overlong
        {"a\xED\xA0\x80", false},                             // surrogate
        {"a\xF0\x8F\xBF\xBF", false},                         // overlong
        {"a\xF4\x90\x80\x80", false},                         // past U+10FFFF
        {"a\xD0", false},                                     // cut off by the end
    };
    for (const Case& c : cases) {
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            Utf8Validator validator;
            validator.Feed(std::string_view(c.bytes).substr(0, cut));
            validator.Feed(std::string_view(c.bytes).substr(cut));
            EXPECT_EQ(validator.Valid(), c.valid) << testing::PrintToString(c.bytes) << " cut at " << cut;
            EXPECT_TRUE(validator.SawMultiByte());
        }
    }
}

TEST(TextEncoding, SequenceLength)
{
    EXPECT_EQ(Utf8SequenceLength("a"), 1u);
    EXPECT_EQ(Utf8SequenceLength("\xD0\xA1x"), 2u);
    EXPECT_EQ(Utf8SequenceLength("\xE2\x80\x99"), 3u);
    EXPECT_EQ(Utf8SequenceLength("\xF0\x9F\x90\xB1"), 4u);
    EXPECT_EQ(Utf8SequenceLength("\xD0"), 0u);
    EXPECT_EQ(Utf8SequenceLength("\xD0x"), 0u);
    EXPECT_EQ(Utf8SequenceLength("\x80"), 0u);
    EXPECT_EQ(Utf8SequenceLength(""), 0u);
}

TEST(TextEncoding, ConvertsToWindows1251)
{
    struct Case {
        std::string utf8;
        std::string cp1251;
        int unmappable;
        int broken;
    };
    const Case cases[] = {
        {"Owl", "Owl", 0, 0},
        {"\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0", "\xD1\xEE\xE2\xE0", 0, 0},
        {"\xD1\x91\xD0\x81", "\xB8\xA8", 0, 0},                 // ё Ё
        {"Owl\xE2\x80\x99s", "Owl\x92s", 0, 0},                 // curly apostrophe
        {"\xF0\x9F\x90\xB1 cat", "? cat", 1, 0},                // emoji
        {"\xE7\x8C\xAB!", "?!", 1, 0},                          // a Chinese letter
        {"a\xD0" "b", "a?b", 0, 1},                             // broken sequence
        {"\xFF\xFE", "??", 0, 2},
    };
    for (const Case& c : cases) {
        ConversionLoss loss;
        EXPECT_EQ(Utf8ToCp1251(c.utf8, &loss), c.cp1251) << ::testing::PrintToString(c.utf8);
        EXPECT_EQ(loss.unmappable, c.unmappable) << ::testing::PrintToString(c.utf8);
        EXPECT_EQ(loss.broken, c.broken) << ::testing::PrintToString(c.utf8);
    }
}

// Every byte of the code page comes back the same through UTF-8, and reads
// as the letter Windows shows for it.
TEST(TextEncoding, Windows1251RoundTripsEveryByte)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    ConversionLoss loss;
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all), &loss), all);
    EXPECT_EQ(loss.unmappable + loss.broken, 0);
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8\x88\xB9\x98"), "\xD0\x90\xD1\x8F\xD0\x81\xD1\x91\xE2\x82\xAC\xE2\x84\x96\xC2\x98");
}

// UTF-16 read a piece at a time, as a file is: a character split between
// pieces waits for its rest; a lone surrogate is '?'.
TEST(TextEncoding, Utf16InPieces)
{
    struct Case {
        const char* what;
        bool bigEndian;
        std::vector<std::string> pieces;
        std::string utf8;
    };
    const Case cases[] = {
        {"ASCII", false, {std::string("O\0w\0l\0", 6)}, "Owl"},
        {"Cyrillic, big-endian", true, {std::string("\x04\x21\x04\x3E", 4)}, "\xD0\xA1\xD0\xBE"},
        {"a unit split between pieces", false, {std::string("\x21", 1), std::string("\x04", 1)}, "\xD0\xA1"},
        {"a surrogate pair split", false, {std::string("\x3E\xD8\x89", 3), std::string("\xDD", 1)}, "\xF0\x9F\xA6\x89"},
        {"a lone high surrogate", false, {std::string("\x3D\xD8" "A\0", 4)}, "?A"},
        {"a lone low surrogate", false, {std::string("\x89\xDC" "A\0", 4)}, "?A"},
        {"an odd byte waits", false, {std::string("A\0B", 3)}, "A"},
    };
    for (const Case& c : cases) {
        Utf16ToUtf8 converter(c.bigEndian);
        std::string out;
        for (const std::string& piece : c.pieces)
            converter.Convert(piece, out);
        EXPECT_EQ(out, c.utf8) << c.what;
    }
}

}  // namespace
}  // namespace pelnora
