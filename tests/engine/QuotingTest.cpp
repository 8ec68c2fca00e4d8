#include "engine/Quoting.h"

#include <gtest/gtest.h>

namespace pelnora {
namespace {

struct QuoteCase {
    std::string text;
    std::string quoted;
};

// What a terminal or a box would act on never gets through: escape
// sequences, line breaks, NUL, C1 controls; long text is cut.
TEST(Quoting, Utf8TextIsEscapedAndCut)
{
    const QuoteCase cases[] = {
        {"Owl", "Owl"},
        {"\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0", "\xD0\xA1\xD0\xBE\xD0\xB2\xD0\xB0"},  // Cyrillic stays
        {"\x1b[2K\x1b[1A0 error(s)", "\\x1b[2K\\x1b[1A0 error(s)"},
        {"\x1b]52;c;aGk=\x07", "\\x1b]52;c;aGk=\\x07"},
        {"a\nris/ven.ani:1: error: forged", "a\\x0aris/ven.ani:1: error: forged"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\xC2\x9B" "31m", "\\u009b31m"},  // C1 CSI
        {"\xC2\x98", "\\u0098"},
        {"\x7F", "\\x7f"},
        {"caf\xE9", "caf\\xe9"},  // no UTF-8
        {std::string(70, 'a'), std::string(60, 'a') + "..."},
        {std::string(59, 'a') + "\xD0\xA1" + "b", std::string(59, 'a') + "..."},  // never half a letter
    };
    for (const QuoteCase& c : cases)
        EXPECT_EQ(QuotedUtf8(c.text), c.quoted) << ::testing::PrintToString(c.text);
}

TEST(Quoting, Cp1251TextIsEscapedAndCut)
{
    const QuoteCase cases[] = {
        {"\xD1\xEE\xE2\xE0", "\xD1\xEE\xE2\xE0"},
        {"\x1b[31m", "\\x1b[31m"},
        {std::string("\0", 1), "\\x00"},
        {"a\x98" "b", "a\\x98b"},  // the one byte that stands for a C1 control
        {"\x88\x97", "\x88\x97"},  // euro sign and dash are letters here
        {std::string(61, 'x'), std::string(60, 'x') + "..."},
    };
    for (const QuoteCase& c : cases)
        EXPECT_EQ(QuotedCp1251(c.text), c.quoted) << ::testing::PrintToString(c.text);
}

}  // namespace
}  // namespace pelnora
