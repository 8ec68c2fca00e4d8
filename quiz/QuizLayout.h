#pragma once

#include "platform/Fonts.h"

#include <QSize>

namespace pelnora {

// What the child sees of a quiz, sized once for the window, the checker
// that measures against it and the editor that previews with it.

// The square picture area inside its lowered frame.
inline constexpr int kPictureAreaSide = 232;
inline constexpr QSize kPictureArea{kPictureAreaSide, kPictureAreaSide};

// The four answer buttons.
inline constexpr int kAnswerButtonWidth = 234;
inline constexpr int kAnswerButtonHeight = 30;

inline constexpr const char* kAnswerButtonFace = "MS Sans Serif";
inline constexpr int kAnswerButtonFontHeight = 13;

// Answers are a quiz's own text.
inline QFont AnswerButtonFont()
{
    return platform::ForAnyText(platform::DesignFont(kAnswerButtonFace, kAnswerButtonFontHeight));
}

}  // namespace pelnora
