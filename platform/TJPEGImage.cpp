#include "platform/TJPEGImage.h"

#include "platform/JpegDecoder.h"

namespace pelnora::platform {

TJPEGImage TJPEGImage::FromFile(std::string path)
{
    TJPEGImage image;
    image.path_ = std::move(path);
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
    if (stretched_.isNull() || stretched_.size() != deviceSize) {
        if (!path_.empty()) {
            stretched_ = DecodeJpegFile(path_, deviceSize);
        } else {
            const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes_.constData()),
                                                     static_cast<std::size_t>(bytes_.size()));
            stretched_ = DecodeJpeg(data, deviceSize);
        }
    }
    stretched_.setDevicePixelRatio(pixelRatio);
    return stretched_;
}

}  // namespace pelnora::platform
