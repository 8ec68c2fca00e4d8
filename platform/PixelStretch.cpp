/*
 * Scales an image to a target size with nearest-neighbour sampling, picking source pixels with
 * SampleIndex on each axis.
 */
#include "PixelStretch.h"

#include <vector>

namespace pelnora::platform {

QImage StretchNearest(const QImage& source, QSize target)
{
    // In RGB32 every row reads as 32-bit QRgb words, whatever the source format.
    const QImage input = source.convertToFormat(QImage::Format_RGB32);
    QImage output(target, QImage::Format_RGB32);
    // Every row uses the same column indices, so they are worked out once: 3 source columns onto 6
    // give 0,0,1,1,2,2.
    std::vector<int> columns(static_cast<std::size_t>(target.width()));
    for (int x = 0; x < target.width(); ++x)
        columns[static_cast<std::size_t>(x)] = SampleIndex(x, target.width(), input.width());
    for (int y = 0; y < target.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(input.constScanLine(SampleIndex(y, target.height(), input.height())));
        auto* to = reinterpret_cast<QRgb*>(output.scanLine(y));
        for (int x = 0; x < target.width(); ++x)
            to[x] = from[columns[static_cast<std::size_t>(x)]];
    }
    return output;
}

}  // namespace pelnora::platform
