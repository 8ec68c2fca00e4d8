#pragma once

#include <cstdint>

namespace pelnora {

// The title scale runs from rank 0 to this; a rank above it has no title.
inline constexpr int kTopStatusRank = 11;

// round(right * 11 / total), ties to even. total must be positive.
int StatusRank(std::int32_t rightCount, std::int32_t totalQuestions);

// 5 when every announced question was answered right, otherwise
// round(right * 4 / total), ties to even. total must be positive.
int FinalMark(std::int32_t rightCount, std::int32_t totalQuestions);

}  // namespace pelnora
