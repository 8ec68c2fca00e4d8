#include "platform/Fonts.h"

#include <algorithm>
#include <cmath>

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

QFont DesignFont(const char* face, int pixelHeight, FontStyle style)
{
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(pixelHeight);
    font.setBold(style != FontStyle::Regular);
    font.setUnderline(style == FontStyle::BoldUnderlined);
    return font;
}

QFont Zoomed(QFont font, double zoom)
{
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    return font;
}

void InstallFontSubstitutions()
{
    for (const FaceSubstitution& face : kFaces)
        QFont::insertSubstitution(QString::fromLatin1(face.designed), QString::fromLatin1(face.shipped));
}

}  // namespace pelnora::platform
