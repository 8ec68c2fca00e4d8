#pragma once

#include <QFont>

namespace pelnora::platform {

enum class FontStyle { Regular, Bold, BoldUnderlined };

// A font of the design: a face name as the design writes it, and the
// height of its characters in pixels.
QFont DesignFont(const char* face, int pixelHeight, FontStyle style = FontStyle::Regular);

// The font drawn `zoom` times its size, for a window drawn larger.
QFont Zoomed(QFont font, double zoom);

// Maps the face names of the design onto fonts that Debian ships.
void InstallFontSubstitutions();

}  // namespace pelnora::platform
