/*
 * Loads a JPEG once and keeps one copy resampled to the size it is drawn at. FromFile keeps files
 * up to kMaxKeptBytes in memory and only remembers the path of larger ones. Stretched decodes the
 * kept bytes again on each size change. For a kept path it decodes the file once, then clears the
 * path, so later size changes rescale that copy.
 */
#include "platform/JpegPicture.h"

#include "platform/JpegDecoder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pelnora::platform {

JpegPicture JpegPicture::FromFile(const std::string& path)
{
    JpegPicture image;
    const PictureFile opened = OpenPictureFile(path);
    if (opened.size > static_cast<std::uint64_t>(kMaxKeptBytes)) {
        image.path_ = path;  // decoded as it is read, once
        return image;
    }
    image.bytes_.resize(static_cast<qsizetype>(opened.size));
    const std::size_t got =
        std::fread(image.bytes_.data(), 1, static_cast<std::size_t>(image.bytes_.size()), opened.file.get());
    if (std::ferror(opened.file.get()))
        throw PictureError("Cannot read file \"" + path + "\". " + std::strerror(errno));
    // Keeps only the bytes actually read, in case the file shrank after it was measured.
    image.bytes_.resize(static_cast<qsizetype>(got));
    return image;
}

JpegPicture JpegPicture::FromBytes(QByteArray bytes)
{
    JpegPicture image;
    image.bytes_ = std::move(bytes);
    return image;
}

const QImage& JpegPicture::Stretched(QSize deviceSize, qreal pixelRatio)
{
    if (stretched_.isNull() || stretched_.size() != deviceSize) {
        if (!bytes_.isNull()) {
            const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes_.constData()),
                                                     static_cast<std::size_t>(bytes_.size()));
            stretched_ = DecodeJpeg(data, deviceSize);
        } else if (stretched_.isNull()) {
            stretched_ = DecodeJpegFile(path_, deviceSize);
            path_.clear();
        } else {
            // Rescales the last copy, since the file is not read again; repeated changes can lose
            // sharpness.
            stretched_ = stretched_.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    // Set on every call, so a new ratio applies even when the pixel size is unchanged.
    stretched_.setDevicePixelRatio(pixelRatio);
    return stretched_;
}

}  // namespace pelnora::platform
