#pragma once

#include <QFont>

namespace pelnora::platform {

enum class FontStyle { Regular, Bold, BoldUnderlined };

// The face Debian ships for a face the design names. A font asks for it by
// that name: a face the font database lacks is looked up through
// fontconfig's fallbacks, slow enough to hold up the first frame.
const char* ShippedFace(const char* face);

// A font of the design: a face name as the design writes it, and the
// height of its characters in pixels. It draws the program's own texts.
QFont DesignFont(const char* face, int pixelHeight, FontStyle style = FontStyle::Regular);

// The font shaped and kerned in full, for text a file brings: joined
// emoji, combining marks and scripts that need shaping show right.
QFont ForAnyText(QFont font);

// The font drawn `zoom` times its size, for a window drawn larger.
QFont Zoomed(QFont font, double zoom);

}  // namespace pelnora::platform
