#include "TJPEGImage.h"

#include "JpegDecoder.h"

namespace pelnora::platform {

const QImage& TJPEGImage::Stretched(QSize deviceSize, qreal pixelRatio)
{
    if (stretched_.isNull() || stretched_.size() != deviceSize) {
        const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes_.constData()),
                                                 static_cast<std::size_t>(bytes_.size()));
        stretched_ = DecodeJpeg(data, deviceSize);
    }
    stretched_.setDevicePixelRatio(pixelRatio);
    return stretched_;
}

}  // namespace pelnora::platform
