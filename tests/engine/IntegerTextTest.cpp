/*
 * Pins down the integer rule behind ParseInteger and StrToInt. A number may have leading spaces
 * only, then an optional sign, then decimal or hex marked by '$', '0x', 'x' or 'X', and nothing
 * after. Hex is read as 32 bits, so "$FFFFFFFF" gives -1, while decimal must fit int32 exactly.
 * StrToInt throws ConvertError quoting the whole line, blanks included.
 */
#include "engine/IntegerText.h"
#include "engine/RuntimeErrors.h"

#include <gtest/gtest.h>

namespace pelnora {
namespace {

struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> value;
};

void PrintTo(const IntegerCase& c, std::ostream* out)
{
    *out << '\'' << c.text << '\'';
}

class IntegerRule : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerRule, AcceptsOnlyTheWholeLineAsANumber)
{
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value) << "text: '" << GetParam().text << "'";
}

// Leading zeros do not count toward the hex width: "$00000000C" has nine digits yet is 12, while
// "$100000000" needs 33 bits and is refused. A tab is not a leading blank, and "0X" is not a
// prefix although a lone "X" is.
INSTANTIATE_TEST_SUITE_P(
    IntegerText, IntegerRule,
    ::testing::Values(
        IntegerCase{"12", 12}, IntegerCase{" 12", 12}, IntegerCase{"   7", 7},
        IntegerCase{"12 ", std::nullopt}, IntegerCase{"12a", std::nullopt},
        IntegerCase{"\t12", std::nullopt}, IntegerCase{"$0C", 12}, IntegerCase{"0x1F", 31},
        IntegerCase{"x1F", 31}, IntegerCase{"X1f", 31}, IntegerCase{"0X1F", std::nullopt},
        IntegerCase{"-$10", -16}, IntegerCase{"$", std::nullopt}, IntegerCase{"0x", std::nullopt},
        IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$7FFFFFFF", 2147483647},
        IntegerCase{"$00000000C", 12}, IntegerCase{"$100000000", std::nullopt},
        IntegerCase{"-5", -5}, IntegerCase{"+7", 7}, IntegerCase{"+-7", std::nullopt},
        IntegerCase{"- 7", std::nullopt}, IntegerCase{"2147483647", 2147483647},
        IntegerCase{"2147483648", std::nullopt}, IntegerCase{"-2147483648", INT32_MIN},
        IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"99999999999999999999", std::nullopt},
        IntegerCase{"007", 7}, IntegerCase{"", std::nullopt}, IntegerCase{"-", std::nullopt},
        IntegerCase{"abc", std::nullopt}, IntegerCase{"   ", std::nullopt}));

TEST(IntegerText, RefusalNamesTheWholeLine)
{
    try {
        StrToInt(" 12 ");
        FAIL() << "accepted a trailing blank";
    } catch (const ConvertError& error) {
        EXPECT_STREQ(error.what(), "' 12 ' is not a valid integer value");
    }
    EXPECT_EQ(StrToInt("$0C"), 12);
}

}  // namespace
}  // namespace pelnora
