#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace pelnora::platform {

// A JPEG picture kept as its file bytes, shown through a copy stretched to
// the size it is drawn at. The full-size picture is never held.
class TJPEGImage final {
public:
    explicit TJPEGImage(QByteArray bytes) : bytes_(std::move(bytes)) {}

    // The picture stretched to `deviceSize` pixels for a screen of the given
    // pixel ratio, decoded again only when the size changes. Throws
    // PictureError when it cannot be decoded.
    const QImage& Stretched(QSize deviceSize, qreal pixelRatio = 1.0);

private:
    QByteArray bytes_;
    QImage stretched_;
};

}  // namespace pelnora::platform
