/*
 * Builds JPEG pictures from a file or from bytes and hands out a copy resampled to the drawing
 * size. A file no larger than kMaxKeptBytes is read whole into bytes_ and is decoded from memory
 * again whenever the size changes. A larger file keeps only its path; it is decoded once from
 * disk, and later sizes are rescaled from that first result.
 */
#include "platform/TJPEGImage.h"

#include "platform/JpegDecoder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace pelnora::platform {

TJPEGImage TJPEGImage::FromFile(const std::string& path)
{
    TJPEGImage image;
    // The name's bytes are used as they are: they need not be valid UTF-8.
    errno = 0;
    // errno was cleared just before, so a failed open reports its own cause; the file is closed on
    // every return and throw.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        throw PictureError("Cannot open file \"" + path + "\". " + std::strerror(errno));
    struct stat status {};
    // Only a regular file is accepted, so a folder or a device fails here with a plain message
    // rather than in the decoder.
    if (::fstat(::fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode))
        throw PictureError("Cannot read file \"" + path + "\"");
    if (status.st_size > kMaxKeptBytes) {
        image.path_ = path;  // decoded as it is read, once
        return image;
    }
    image.bytes_.resize(static_cast<qsizetype>(status.st_size));
    const std::size_t got = std::fread(image.bytes_.data(), 1, static_cast<std::size_t>(image.bytes_.size()), file.get());
    if (std::ferror(file.get()))
        throw PictureError("Cannot read file \"" + path + "\". " + std::strerror(errno));
    // The buffer is trimmed to the bytes actually read, in case the file shrank between fstat and
    // fread.
    image.bytes_.resize(static_cast<qsizetype>(got));
    return image;
}

TJPEGImage TJPEGImage::FromBytes(QByteArray bytes)
{
    TJPEGImage image;
    image.bytes_ = std::move(bytes);
    return image;
}

const QImage& TJPEGImage::Stretched(QSize deviceSize, qreal pixelRatio)
{
    // A repeat paint at the same size returns the cached image without decoding.
    if (stretched_.isNull() || stretched_.size() != deviceSize) {
        if (!bytes_.isNull()) {
            const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes_.constData()),
                                                     static_cast<std::size_t>(bytes_.size()));
            stretched_ = DecodeJpeg(data, deviceSize);
        } else if (stretched_.isNull()) {
            stretched_ = DecodeJpegFile(path_, deviceSize);
            path_.clear();
        } else {
            // path_ was cleared after the first decode, so a large file is rescaled from that
            // earlier image rather than read again.
            stretched_ = stretched_.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    // The ratio is set on every call so the painter maps the device pixels back onto logical ones.
    stretched_.setDevicePixelRatio(pixelRatio);
    return stretched_;
}

}  // namespace pelnora::platform
