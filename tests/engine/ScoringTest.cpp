#include "engine/Scoring.h"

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

TEST_P(StatusScale, NamesTheTitleOfTheRoundedRank)
{
    const StatusCase& c = GetParam();
    EXPECT_EQ(StatusText(c.right, c.total, Language::English), c.english)
        << c.right << " of " << c.total;
}

INSTANTIATE_TEST_SUITE_P(
    Scoring, StatusScale,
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

TEST(Scoring, RussianStatusIsWindows1251)
{
    EXPECT_EQ(StatusText(0, 10, Language::Russian),
              "\xC2\xE0\xF8 \xF1\xF2\xE0\xF2\xF3\xF1: \"\xCD\xE5\xE7\xED\xE0\xE9\xEA\xE0\"");
    EXPECT_EQ(StatusText(11, 11, Language::Russian),
              "\xC2\xE0\xF8 \xF1\xF2\xE0\xF2\xF3\xF1: \"\xC3\xE5\xED\xE8\xE9\"");
}

struct MarkCase {
    int right;
    int total;
    const char* mark;
};

void PrintTo(const MarkCase& c, std::ostream* out)
{
    *out << c.right << " of " << c.total;
}

class FinalMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(FinalMarks, RoundsHalvesToEven)
{
    const MarkCase& c = GetParam();
    EXPECT_EQ(FinalMark(c.right, c.total), c.mark) << c.right << " of " << c.total;
}

INSTANTIATE_TEST_SUITE_P(
    Scoring, FinalMarks,
    ::testing::Values(
        MarkCase{8, 8, "5"}, MarkCase{5, 8, "2"}, MarkCase{7, 8, "4"}, MarkCase{4, 8, "2"},
        MarkCase{5, 10, "2"}, MarkCase{0, 10, "0"}, MarkCase{2, 3, "3"}, MarkCase{1, 2, "2"},
        MarkCase{22, 22, "5"}, MarkCase{12, 8, "6"}));

}  // namespace
}  // namespace pelnora
