#include "platform/TImage.h"

#include "platform/JpegDecoder.h"

#include <QPainter>

#include <cmath>
#include <cstdio>

namespace pelnora::platform {

namespace {

std::string LowerExtension(const std::string& fileName)
{
    const auto dot = fileName.find_last_of('.');
    const auto slash = fileName.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = fileName.substr(dot);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

}  // namespace

void TPicture::LoadFromFile(const std::string& fileName)
{
    if (const std::string extension = LowerExtension(fileName); extension != ".jpg")
        throw PictureError("Unknown picture file extension (" + extension + ")");
    // The name's bytes are used as they are: they need not be valid UTF-8.
    // libjpeg reads the file as it decodes; it is never held whole.
    Load(TJPEGImage::FromFile(fileName));
}

void TPicture::LoadJpeg(QByteArray bytes)
{
    Load(TJPEGImage::FromBytes(std::move(bytes)));
}

void TPicture::Load(TJPEGImage picture)
{
    auto graphic = std::make_unique<TJPEGImage>(std::move(picture));
    graphic->Stretched(owner_.DeviceSize(), owner_.devicePixelRatioF());
    graphic_ = std::move(graphic);
    owner_.update();
}

TImage::TImage(QWidget* parent)
    : TControl(parent)
    , picture_(*this)
{
}

QSize TImage::DeviceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
}

void TImage::paintEvent(QPaintEvent* /*event*/)
{
    TJPEGImage* graphic = picture_.Graphic();
    if (graphic == nullptr)
        return;
    try {
        const QImage& image = graphic->Stretched(DeviceSize(), devicePixelRatioF());
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image);
    } catch (const std::exception& error) {
        // It decoded when it was loaded; at a new screen size it may run out
        // of memory or the file may be gone. Painting runs again and again,
        // so this is told once on standard error, never in a box.
        if (!paintFailureTold_) {
            std::fprintf(stderr, "pelnora: cannot draw a picture: %s\n", error.what());
            paintFailureTold_ = true;
        }
    }
}

}  // namespace pelnora::platform
