#pragma once

#include "engine/RandomSource.h"

#include <stdexcept>
#include <vector>

namespace pelnora::testing {

// Hands out a fixed sequence of draws, so a test decides the shuffle. With
// repeat the sequence starts over when it runs out; without, running out is
// a test failure.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws, bool repeat = false)
        : draws_(std::move(draws)), repeat_(repeat)
    {
    }

    // Draws 1, 2, 3 for every question: the answers stay in file order.
    static ScriptedRandom InFileOrder() { return ScriptedRandom({1, 2, 3}, true); }

    void Reseed() override { ++reseeds_; }

    int Below(int bound) override
    {
        lastBound_ = bound;
        if (next_ == draws_.size()) {
            if (!repeat_ || draws_.empty())
                throw std::logic_error("ScriptedRandom ran out of draws");
            next_ = 0;
        }
        const int value = draws_[next_++];
        if (value < 0 || value >= bound)
            throw std::logic_error("scripted draw outside the asked range");
        return value;
    }

    int Reseeds() const { return reseeds_; }
    std::size_t DrawsMade() const { return next_; }
    int LastBound() const { return lastBound_; }

private:
    std::vector<int> draws_;
    bool repeat_;
    std::size_t next_ = 0;
    int reseeds_ = 0;
    int lastBound_ = 0;
};

}  // namespace pelnora::testing
