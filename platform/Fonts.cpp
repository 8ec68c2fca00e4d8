#include "platform/Fonts.h"

#include <cmath>

#include <algorithm>
#include <cstdlib>

namespace pelnora::platform {

QFont ToQFont(const TFont& font, double zoom)
{
    QFont result(QString::fromStdString(font.Name));
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(std::abs(font.Height) * zoom))));
    result.setBold(font.Bold);
    result.setUnderline(font.Underline);
    return result;
}

void InstallFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

}  // namespace pelnora::platform
