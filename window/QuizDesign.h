#pragma once

#include "platform/BevelPanel.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "quiz/QuizLayout.h"

#include <QRect>
#include <QSize>

#include <stdexcept>
#include <string_view>

namespace pelnora::design {

using platform::Bevel;
using platform::FontStyle;
using platform::FromBgr;

// The quiz window as designed: its size and colours, and each control's
// place, font and colours, read by the window that makes the controls and
// by the tests that check how they are drawn. Places are in the parent;
// the picture and the credits lie in the mark panel.

inline constexpr QSize kClientSize{510, 268};
inline constexpr QRgb kFormColor = FromBgr(0xE6E6E6);
inline constexpr QRgb kLightYellow = FromBgr(0x80FFFF);  // the title and the web link at rest
inline constexpr QRgb kLinkHoverColor = FromBgr(0x18CAFE);
inline constexpr QRgb kWrongColor = FromBgr(0x003AE8);
inline constexpr QRgb kRightColor = FromBgr(0x00BB00);
inline constexpr QRgb kStatusColor = FromBgr(0x4A7740);
inline constexpr QRgb kEnglishBoxColor = FromBgr(0x7DB689);
inline constexpr QRgb kRussianBoxColor = FromBgr(0x99CC99);
inline constexpr QRgb kNoFill = 0;  // a control that fills nothing (every filled colour is opaque)

struct Font {
    const char* face = "MS Sans Serif";
    int pixelHeight = 11;
    FontStyle style = FontStyle::Regular;
    bool quizText = false;  // shows a quiz's own text, not the program's
};

struct ControlDesign {
    std::string_view name;  // the control's object name
    QRect place;
    Font font{};
    QRgb text = platform::colors::WindowText;
    QRgb fill = kNoFill;
    Bevel bevelOuter = Bevel::Raised;  // panels only
    Bevel bevelInner = Bevel::None;
    bool sizedToText = false;  // labels: the place's size is their text's, not fixed
    bool hiddenAtStart = false;
};

inline constexpr Font kSmall{};
inline constexpr Font kSmallBold{"MS Sans Serif", 11, FontStyle::Bold};
inline constexpr Font kButtonFont{kAnswerButtonFace, kAnswerButtonFontHeight};
inline constexpr Font kAnswerFont{kAnswerButtonFace, kAnswerButtonFontHeight, FontStyle::Regular, true};

// In creation order: later controls lie above earlier ones.
inline constexpr ControlDesign kControls[] = {
    {.name = "background", .place = {0, 0, 510, 268}},
    {.name = "markPanel", .place = {13, 29, kPictureAreaSide + 2, kPictureAreaSide + 2}, .font = {"Arial", 133},
     .text = platform::colors::Red, .fill = kFormColor, .bevelOuter = Bevel::None, .bevelInner = Bevel::Lowered},
    {.name = "picture", .place = {1, 1, kPictureAreaSide, kPictureAreaSide}},
    {.name = "titleLabel", .place = {18, 94, 199, 37}, .font = {"MS Sans Serif", 32, FontStyle::Bold},
     .text = kLightYellow, .sizedToText = true},
    {.name = "versionLabel", .place = {189, 129, 27, 13}, .font = kSmallBold, .text = platform::colors::Silver,
     .sizedToText = true},
    {.name = "invitationLine", .place = {0, 4, 233, 14}, .font = {"Arial", 11}, .text = kFormColor},
    {.name = "webLink", .place = {74, 17, 87, 16}, .font = {"Arial", 13, FontStyle::BoldUnderlined},
     .text = kLightYellow, .sizedToText = true},
    {.name = "authorLine", .place = {0, 192, 233, 14}, .font = {"Arial", 11}},
    {.name = "townLine", .place = {0, 204, 233, 13}, .font = kSmallBold},
    {.name = "yearLine", .place = {0, 217, 233, 13}, .font = kSmallBold},
    {.name = "rightBar", .place = {279, 51, 200, 17}, .fill = kRightColor},  // each bar in its counter's colour
    {.name = "wrongBar", .place = {279, 30, 200, 17}, .fill = kWrongColor},
    {.name = "wrongTotal", .place = {479, 30, 17, 17}, .text = platform::colors::White, .fill = kWrongColor},
    {.name = "rightTotal", .place = {479, 52, 17, 17}, .text = platform::colors::White, .fill = kRightColor},
    {.name = "wrongCounter", .place = {262, 30, 17, 17}, .text = platform::colors::White, .fill = kWrongColor},
    {.name = "rightCounter", .place = {262, 52, 17, 17}, .text = platform::colors::White, .fill = kRightColor},
    {.name = "answerButton1", .place = {262, 81, kAnswerButtonWidth, kAnswerButtonHeight}, .font = kAnswerFont},
    {.name = "answerButton2", .place = {262, 118, kAnswerButtonWidth, kAnswerButtonHeight}, .font = kAnswerFont},
    {.name = "answerButton3", .place = {262, 155, kAnswerButtonWidth, kAnswerButtonHeight}, .font = kAnswerFont},
    {.name = "answerButton4", .place = {262, 192, kAnswerButtonWidth, kAnswerButtonHeight}, .font = kAnswerFont},
    {.name = "nextButton", .place = {305, 233, 145, kAnswerButtonHeight}, .font = kButtonFont},
    {.name = "statusLine", .place = {13, 2, 483, 25}, .font = {"MS Sans Serif", 13, FontStyle::Bold},
     .text = platform::colors::White, .fill = kStatusColor, .bevelOuter = Bevel::None, .bevelInner = Bevel::Raised},
    {.name = "englishBox", .place = {459, 238, 41, 17}, .font = kSmallBold, .text = platform::colors::Yellow,
     .fill = kEnglishBoxColor},
    {.name = "russianBox", .place = {261, 238, 41, 17}, .font = kSmallBold, .text = platform::colors::Yellow,
     .fill = kRussianBoxColor},
    // In Next's place at the end: a circular arrow, a picture a child who
    // cannot read understands.
    {.name = "playAgainButton", .place = {305, 233, 145, kAnswerButtonHeight}, .font = {"MS Sans Serif", 26},
     .hiddenAtStart = true},
};

// The design of the control of that name; there is one for every name the
// window uses.
constexpr const ControlDesign& Of(std::string_view name)
{
    for (const ControlDesign& control : kControls) {
        if (control.name == name)
            return control;
    }
    throw std::logic_error("no control of that name in the design");
}

}  // namespace pelnora::design
