#include "ScriptedRandom.h"
#include "engine/AnswerShuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pelnora {
namespace {

using Order = std::array<int, 4>;

TEST(AnswerShuffle, EveryOrderComesFromItsDrawsAndRejectsZeroAndRepeats)
{
    Order wanted{1, 2, 3, 4};
    int orders = 0;
    do {
        const int p1 = wanted[0], p2 = wanted[1], p3 = wanted[2];
        // Zero and already taken positions are drawn again.
        testing::ScriptedRandom random({0, p1, 0, p1, p2, p2, p1, 0, p3});
        EXPECT_EQ(ShuffleAnswerOrder(random), (Order{p1 - 1, p2 - 1, p3 - 1, wanted[3] - 1}));
        EXPECT_EQ(random.DrawsMade(), 9u);
        EXPECT_EQ(random.Reseeds(), 1);
        EXPECT_EQ(random.LastBound(), 5);
        ++orders;
    } while (std::next_permutation(wanted.begin(), wanted.end()));
    EXPECT_EQ(orders, 24);
}

TEST(AnswerShuffle, ClockSourceReachesAllOrdersAndPutsTheRightAnswerEverywhere)
{
    ClockRandomSource random;
    std::set<Order> seen;
    std::set<int> rightAnswerButtons;
    for (int i = 0; i < 3000; ++i) {
        const Order order = ShuffleAnswerOrder(random);
        Order sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (Order{0, 1, 2, 3}));
        seen.insert(order);
        rightAnswerButtons.insert(static_cast<int>(std::find(order.begin(), order.end(), 0) - order.begin()));
    }
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_EQ(rightAnswerButtons.size(), 4u);
}

}  // namespace
}  // namespace pelnora
