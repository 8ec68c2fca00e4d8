#include "ScriptedRandom.h"
#include "engine/AnswerShuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>

namespace pelnora {
namespace {

using Order = std::array<int, 4>;

TEST(AnswerShuffle, EveryOrderComesFromItsDrawsAndRejectsZeroAndRepeats)
{
    Order wanted{1, 2, 3, 4};
    do {
        const int p1 = wanted[0], p2 = wanted[1], p3 = wanted[2];
        // Zero and already taken positions are drawn again.
        testing::ScriptedRandom random({0, p1, 0, p1, p2, p2, p1, 0, p3});
        EXPECT_EQ(ShuffleAnswerOrder(random), (Order{p1 - 1, p2 - 1, p3 - 1, wanted[3] - 1}));
        EXPECT_EQ(random.DrawsMade(), 9u);
        EXPECT_EQ(random.Reseeds(), 1);
        EXPECT_EQ(random.LastBound(), 5);
    } while (std::next_permutation(wanted.begin(), wanted.end()));
}

// A fixed seed, so the counts below are the same on every run: the shuffle
// reaches every order, and each about as often as the others.
class SeededRandom final : public RandomSource {
public:
    void Reseed() override {}  // one long sequence across the questions
    int Below(int bound) override { return std::uniform_int_distribution<int>(0, bound - 1)(generator_); }

private:
    std::mt19937 generator_{20261216};
};

TEST(AnswerShuffle, EveryOrderComesAboutEquallyOften)
{
    SeededRandom random;
    constexpr int kShuffles = 24'000;
    std::map<Order, int> timesSeen;
    std::array<int, 4> rightAnswerOn{};
    for (int i = 0; i < kShuffles; ++i) {
        const Order order = ShuffleAnswerOrder(random);
        ++timesSeen[order];
        ++rightAnswerOn[static_cast<std::size_t>(std::find(order.begin(), order.end(), 0) - order.begin())];
    }
    Order first{0, 1, 2, 3};
    std::set<Order> everyOrder;
    do
        everyOrder.insert(first);
    while (std::next_permutation(first.begin(), first.end()));
    std::set<Order> seen;
    for (const auto& [order, times] : timesSeen)
        seen.insert(order);
    EXPECT_EQ(seen, everyOrder);  // and nothing that is not an order of the four
    // 1000 each are expected; a fair shuffle stays within about 5 standard
    // deviations (31), one that favours an order by a sixth does not.
    for (const auto& [order, times] : timesSeen) {
        EXPECT_GT(times, 850) << order[0] << order[1] << order[2] << order[3];
        EXPECT_LT(times, 1150) << order[0] << order[1] << order[2] << order[3];
    }
    for (const int times : rightAnswerOn) {
        EXPECT_GT(times, 5400);  // of 6000 each
        EXPECT_LT(times, 6600);
    }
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
