#pragma once

#include <QColor>

#include <cstdint>

namespace pelnora::platform {

// A colour as 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWindowText = clBlack;
inline constexpr TColor clBtnFace = 0xF0F0F0;  // a control's colour until it is given one
inline constexpr TColor clGrayText = 0x808080;
inline constexpr TColor clBtnHighlight = clWhite;
inline constexpr TColor clBtnShadow = 0xA0A0A0;

inline QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}


}  // namespace pelnora::platform
