/*
 * A Mersenne Twister, reseeded from the high-resolution clock, draws the shuffle's numbers.
 */
#include "engine/RandomSource.h"

#include <chrono>

namespace pelnora {

void ClockRandomSource::Reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folding the high half into the low half keeps every tick bit in the 32-bit seed.
    generator_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int ClockRandomSource::Below(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(generator_);
}

}  // namespace pelnora
