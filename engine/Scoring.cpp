#include "engine/Scoring.h"

#include <cmath>

namespace pelnora {

namespace {

// The computed mark runs from 0 to 4; only a score equal to the count gets
// the full mark above it.
constexpr int kTopComputedMark = 4;
constexpr int kFullMark = 5;

// std::nearbyint in the default rounding mode rounds halves to even.
int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

int StatusRank(std::int32_t rightCount, std::int32_t totalQuestions)
{
    return RoundHalfEven(static_cast<double>(rightCount) * kTopStatusRank / static_cast<double>(totalQuestions));
}

int FinalMark(std::int32_t rightCount, std::int32_t totalQuestions)
{
    if (rightCount == totalQuestions)
        return kFullMark;
    return RoundHalfEven(static_cast<double>(rightCount) * kTopComputedMark / static_cast<double>(totalQuestions));
}

}  // namespace pelnora
