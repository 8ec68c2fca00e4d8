#pragma once

#include <QColor>
#include <QRgb>

#include <cstdint>

namespace pelnora::platform {

// Colours of the design are written down as 0x00BBGGRR, red in the low
// byte; this turns one into Qt's colour where it is written.
constexpr QRgb FromBgr(std::uint32_t bgr)
{
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

// The named colours a design uses.
namespace colors {
inline constexpr QRgb Black = FromBgr(0x000000);
inline constexpr QRgb Red = FromBgr(0x0000FF);
inline constexpr QRgb Lime = FromBgr(0x00FF00);
inline constexpr QRgb Green = FromBgr(0x008000);
inline constexpr QRgb Yellow = FromBgr(0x00FFFF);
inline constexpr QRgb White = FromBgr(0xFFFFFF);
inline constexpr QRgb Silver = FromBgr(0xC0C0C0);
inline constexpr QRgb WindowText = Black;
inline constexpr QRgb ButtonFace = FromBgr(0xF0F0F0);  // a control's fill until it is given one
inline constexpr QRgb GrayText = FromBgr(0x808080);    // captions of disabled controls
inline constexpr QRgb BevelLight = White;
inline constexpr QRgb BevelDark = FromBgr(0xA0A0A0);
}  // namespace colors

}  // namespace pelnora::platform
