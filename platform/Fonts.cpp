#include "platform/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pelnora::platform {

namespace {

struct FaceSubstitution {
    const char* designed;
    const char* shipped;
};

// Arial onto its metric twin, and the bitmap MS Sans Serif onto the same
// clean sans.
constexpr FaceSubstitution kFaces[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
};

}  // namespace

const char* ShippedFace(const char* face)
{
    for (const FaceSubstitution& substitution : kFaces) {
        if (std::strcmp(face, substitution.designed) == 0)
            return substitution.shipped;
    }
    return face;
}

QFont DesignFont(const char* face, int pixelHeight, FontStyle style)
{
    QFont font(QString::fromLatin1(ShippedFace(face)));
    font.setPixelSize(pixelHeight);
    font.setBold(style != FontStyle::Regular);
    font.setUnderline(style == FontStyle::BoldUnderlined);
    // Unkerned, as the design's texts were drawn; they are Latin and
    // Cyrillic, which need no shaping, and skipping it saves a good part of
    // the time to the first frame.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont ForAnyText(QFont font)
{
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QFont Zoomed(QFont font, double zoom)
{
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    return font;
}

}  // namespace pelnora::platform
