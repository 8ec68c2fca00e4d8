#pragma once

#include "platform/Fonts.h"

namespace pelnora {

// The four answer buttons' size and font, shared by the window and the quiz
// checker, which measures answers against them.
inline constexpr int kAnswerButtonWidth = 234;
inline constexpr int kAnswerButtonHeight = 30;

inline platform::TFont AnswerButtonFont()
{
    return platform::TFont{"MS Sans Serif", -13, platform::clWindowText, false, false};
}

}  // namespace pelnora
