/*
 * Checks WithTerminatingPeriod, which gives the text for an error box. The cases show a full stop
 * added only when the last byte, read as unsigned, lies above '.'. So a message ending in
 * punctuation, a blank or a quote below '.' is left as it is, while letters, '/' and bytes from
 * 0x80 up get one.
 */
#include "engine/ErrorBoxText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pelnora {
namespace {

struct PeriodCase {
    std::string message;
    std::string shown;
};

// Prints only the message, for gtest's parameter names and failure output, with each byte from
// 0x80 up written as a \x hex escape so the non-ASCII rows stay readable.
void PrintTo(const PeriodCase& c, std::ostream* out)
{
    *out << '"';
    for (const char byte : c.message) {
        if (static_cast<unsigned char>(byte) < 0x80)
            *out << byte;
        else
            *out << "\\x" << std::hex << static_cast<int>(static_cast<unsigned char>(byte)) << std::dec;
    }
    *out << '"';
}

class ErrorBoxText : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(ErrorBoxText, AddsAFullStopOnlyAfterCharactersAboveThePeriod)
{
    EXPECT_EQ(WithTerminatingPeriod(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxText,
    ::testing::Values(PeriodCase{"", ""}, PeriodCase{"Failed", "Failed."}, PeriodCase{"Done.", "Done."},
                      PeriodCase{"a,", "a,"}, PeriodCase{"a-", "a-"}, PeriodCase{"(a)", "(a)"},
                      PeriodCase{"Stop!", "Stop!"}, PeriodCase{"trailing ", "trailing "},
                      PeriodCase{"slash/", "slash/."}, PeriodCase{"'0'", "'0'"},
                      PeriodCase{"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
                      PeriodCase{"\xCE\xF8\xE8\xE1\xEA\xE0", "\xCE\xF8\xE8\xE1\xEA\xE0."},
                      PeriodCase{"\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0", "\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0."}));

}  // namespace
}  // namespace pelnora
