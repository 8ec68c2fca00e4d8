#pragma once

#include "engine/Language.h"

#include <cstdint>
#include <string>

namespace pelnora {

// round(right * 11 / total), ties to even. total must be positive.
int StatusRank(std::int32_t rightCount, std::int32_t totalQuestions);

// The status line for a question: "Your status: " (or the Russian prefix)
// with the title of the rank in double quotes, or the bare right count when
// the rank lies above the scale. Russian texts are Windows-1251 bytes.
std::string StatusText(std::int32_t rightCount, std::int32_t totalQuestions, Language language);

// "5" when every announced question was answered right, otherwise
// round(right * 4 / total), ties to even. total must be positive.
std::string FinalMark(std::int32_t rightCount, std::int32_t totalQuestions);

}  // namespace pelnora
