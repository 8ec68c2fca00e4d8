#include "platform/Fonts.h"

#include <algorithm>
#include <cstdlib>

namespace pelnora::platform {

QFont ToQFont(const TFont& font)
{
    QFont result(QString::fromStdString(font.Name));
    result.setPixelSize(std::max(1, std::abs(font.Height)));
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
