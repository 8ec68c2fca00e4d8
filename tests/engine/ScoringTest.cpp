/*
 * Pins StatusRank and FinalMark to tables of right-answer and question counts, each row run as its
 * own parameterised case. The rank rows fit right × 11 / total rounded half to even: 5 of 22 is
 * 2.5 and gives 2, 7 of 22 is 3.5 and gives 4. Rows with more right than total (13 of 10, 12 of 8)
 * show that neither result is capped.
 */
#include "engine/Scoring.h"

#include <gtest/gtest.h>

namespace pelnora {
namespace {

struct RankCase {
    int right;
    int total;
    int rank;
};

class StatusRanks : public ::testing::TestWithParam<RankCase> {};

TEST_P(StatusRanks, RoundHalvesToEven)
{
    const RankCase& c = GetParam();
    EXPECT_EQ(StatusRank(c.right, c.total), c.rank) << c.right << " of " << c.total;
}

INSTANTIATE_TEST_SUITE_P(Scoring, StatusRanks,
                         ::testing::Values(RankCase{0, 10, 0}, RankCase{21, 22, 10},  // 10.5 rounds to even
                                           RankCase{5, 22, 2}, RankCase{7, 22, 4}, RankCase{11, 11, 11},
                                           RankCase{13, 10, 14}));

struct MarkCase {
    int right;
    int total;
    int mark;
};

// gtest finds this through argument-dependent lookup in MarkCase's namespace and uses it to name a
// failing row.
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
        MarkCase{8, 8, 5}, MarkCase{5, 8, 2}, MarkCase{7, 8, 4}, MarkCase{4, 8, 2},
        MarkCase{5, 10, 2}, MarkCase{0, 10, 0}, MarkCase{2, 3, 3}, MarkCase{1, 2, 2},
        MarkCase{22, 22, 5}, MarkCase{12, 8, 6}));

}  // namespace
}  // namespace pelnora
