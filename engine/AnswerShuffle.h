#pragma once

#include "RandomSource.h"

#include <array>

namespace pelnora {

// Which answer (1 to 4, 1 being the right one) goes on each of the four
// buttons. Reseeds the source, then draws positions from 0 to 4 and keeps
// each draw that lands in 1 to 4 and is not yet taken; the last position is
// the one left over.
std::array<int, 4> ShuffleAnswerOrder(RandomSource& random);

}  // namespace pelnora
