#include "engine/Scoring.h"
#include "window/Texts.h"

#include <gtest/gtest.h>

namespace pelnora {
namespace {

struct StatusCase {
    int right;
    int total;
    const char* english;
};

void PrintTo(const StatusCase& c, std::ostream* out)
{
    *out << c.right << " of " << c.total;
}

class StatusScale : public ::testing::TestWithParam<StatusCase> {};

// The status line as a score reads on it: the title of the rounded rank.
TEST_P(StatusScale, NamesTheTitleOfTheRoundedRank)
{
    const StatusCase& c = GetParam();
    EXPECT_EQ(texts::StatusText(StatusRank(c.right, c.total), c.right, Language::English), c.english);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StatusScale,
    ::testing::Values(
        StatusCase{0, 10, "Your status: \"Ignorant\""},  // rank 0 shows a title, never "0"
        StatusCase{3, 11, "Your status: \"Ignorant\""},
        StatusCase{4, 11, "Your status: \"Knowing\""},
        StatusCase{5, 11, "Your status: \"Knowing\""},
        StatusCase{6, 11, "Your status: \"Know-it-all\""},
        StatusCase{7, 11, "Your status: \"Know-it-all\""},
        StatusCase{8, 11, "Your status: \"Clever\""},
        StatusCase{9, 11, "Your status: \"Clever\""},
        StatusCase{10, 11, "Your status: \"Child prodigy\""},
        StatusCase{11, 11, "Your status: \"Genius\""},
        StatusCase{21, 22, "Your status: \"Child prodigy\""},  // 10.5 rounds to even: 10
        StatusCase{5, 22, "Your status: \"Ignorant\""},       // 2.5 rounds to 2
        StatusCase{7, 22, "Your status: \"Knowing\""},        // 3.5 rounds to 4
        StatusCase{12, 11, "12"},                             // above the scale: the bare count
        StatusCase{13, 10, "13"}));

TEST(Texts, RussianStatusIsWindows1251)
{
    EXPECT_EQ(texts::StatusText(0, 0, Language::Russian),
              "\xC2\xE0\xF8 \xF1\xF2\xE0\xF2\xF3\xF1: \"\xCD\xE5\xE7\xED\xE0\xE9\xEA\xE0\"");
    EXPECT_EQ(texts::StatusText(11, 11, Language::Russian),
              "\xC2\xE0\xF8 \xF1\xF2\xE0\xF2\xF3\xF1: \"\xC3\xE5\xED\xE8\xE9\"");
}

}  // namespace
}  // namespace pelnora
