#include "engine/Cp1251Codec.h"
#include "engine/TextEncoding.h"

#include <gtest/gtest.h>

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

TEST(TextEncoding, ValidatorTakesAFileInPieces)
{
    const std::string text = "\xD0\xA1\xD0\xBE\xF0\x9F\x90\xB1";
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        Utf8Validator validator;
        validator.Feed(std::string_view(text).substr(0, cut));
        validator.Feed(std::string_view(text).substr(cut));
        EXPECT_TRUE(validator.Valid()) << cut;
        EXPECT_TRUE(validator.SawMultiByte());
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

}  // namespace
}  // namespace pelnora
