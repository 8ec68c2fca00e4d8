#pragma once

#include <random>

namespace pelnora {

// Where the answer shuffle draws its numbers. Tests pin it with a fixed sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Starts a new sequence; called once per question, before its draws.
    virtual void Reseed() = 0;
    // A uniformly distributed integer from 0 to bound - 1.
    virtual int Below(int bound) = 0;
};

// Reseeds from the clock, as a fresh run would.
class ClockRandomSource final : public RandomSource {
public:
    void Reseed() override;
    int Below(int bound) override;

private:
    std::mt19937 generator_;
};

}  // namespace pelnora
