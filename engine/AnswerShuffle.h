#pragma once

#include "engine/RandomSource.h"

#include <array>

namespace pelnora {

// Which answer goes on each of the four buttons, as indexes into the
// question's answers in file order (0 is the right one); buttons and answers
// are counted from 0 everywhere. Reseeds the source, then draws from 0 to 4
// and keeps each draw that lands in 1 to 4 (answer draw - 1) and is not yet
// taken; the last answer is the one left over.
std::array<int, 4> ShuffleAnswerOrder(RandomSource& random);

}  // namespace pelnora
