#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <string>

namespace pelnora::platform {

// A JPEG picture kept as its file name or, for a picture stored with the
// program, its bytes; shown through a copy resampled to the size it is drawn
// at. The full-size picture is never held.
class TJPEGImage final {
public:
    static TJPEGImage FromFile(std::string path);
    static TJPEGImage FromBytes(QByteArray bytes);

    // The picture resampled to `deviceSize` pixels for a screen of the given
    // pixel ratio, decoded again only when the size changes. Throws
    // PictureError when it cannot be decoded.
    const QImage& Stretched(QSize deviceSize, qreal pixelRatio = 1.0);

private:
    TJPEGImage() = default;

    std::string path_;
    QByteArray bytes_;
    QImage stretched_;
};

}  // namespace pelnora::platform
