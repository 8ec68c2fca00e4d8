#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <string>

namespace pelnora::platform {

// A JPEG picture: its file's bytes, read once, and a copy resampled to the
// size it is drawn at. The full-size picture is never held, and the file is
// never read again: a new screen scale decodes the kept bytes (or, for a
// file too large to keep, rescales the copy), so a picture deleted or
// changed meanwhile still shows.
class JpegPicture final {
public:
    // Files up to this size are kept whole; larger ones only decoded.
    static constexpr qint64 kMaxKeptBytes = qint64{64} << 20;

    // Reads the file now. Throws PictureError when it cannot be read.
    static JpegPicture FromFile(const std::string& path);
    static JpegPicture FromBytes(QByteArray bytes);

    // The picture resampled to `deviceSize` pixels for a screen of the given
    // pixel ratio, decoded again only when the size changes. Throws
    // PictureError when it cannot be decoded.
    const QImage& Stretched(QSize deviceSize, qreal pixelRatio = 1.0);

private:
    JpegPicture() = default;

    std::string path_;  // only for a file too large to keep, until its first decode
    QByteArray bytes_;
    QImage stretched_;
};

}  // namespace pelnora::platform
