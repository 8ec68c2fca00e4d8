#pragma once

#include "platform/Colors.h"

#include <QFont>

#include <string>

namespace pelnora::platform {

// A control's font. Height follows the Windows rule: -n asks for characters
// n pixels high.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    TColor Color = clWindowText;
    bool Bold = false;
    bool Underline = false;
};

// At `zoom` times its designed size, for a window drawn larger.
QFont ToQFont(const TFont& font, double zoom = 1.0);

// Maps the Windows font names used by the program onto fonts that Debian
// ships: Arial onto its metric twin Liberation Sans, and the bitmap MS Sans
// Serif onto the same clean sans.
void InstallFontSubstitutions();

}  // namespace pelnora::platform
