/*
 * Draws three distinct positions from 1 to 4, redrawing on 0 or a repeat. The fourth position
 * comes from the sum, and all four are shifted down to 0-based answer indexes.
 */
#include "engine/AnswerShuffle.h"

#include <algorithm>

namespace pelnora {

std::array<int, 4> ShuffleAnswerOrder(RandomSource& random)
{
    random.Reseed();
    std::array<int, 4> order{};
    for (int drawn = 0; drawn < 3; ++drawn) {
        const auto taken = order.begin() + drawn;
        int position = 0;
        do {
            position = random.Below(5);
        } while (position == 0 || std::find(order.begin(), taken, position) != taken);
        order[static_cast<std::size_t>(drawn)] = position;
    }
    // For example, draws of 3, 1 and 4 leave 10 − 8 = 2.
    order[3] = 10 - order[0] - order[1] - order[2];  // 1 + 2 + 3 + 4 = 10
    for (int& drawn : order)
        --drawn;
    return order;
}

}  // namespace pelnora
