#include "editor/PictureCrop.h"

#include <QImageReader>

#include <algorithm>

namespace pelnora::editor {

std::optional<QImage> ReadPhoto(const QString& file, QString* problem)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);  // EXIF orientation
    QImage photo = reader.read();
    if (photo.isNull()) {
        if (problem != nullptr)
            *problem = reader.errorString();
        return std::nullopt;
    }
    return photo;
}

QImage Reduced(const QImage& photo)
{
    if (std::max(photo.width(), photo.height()) <= kKeptPhotoSide)
        return photo.convertToFormat(QImage::Format_RGB32);
    return photo.scaled(kKeptPhotoSide, kKeptPhotoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QRect CentredSquare(QSize size)
{
    const int side = std::min(size.width(), size.height());
    return QRect((size.width() - side) / 2, (size.height() - side) / 2, side, side);
}

QImage Cropped(const QImage& photo, const QRect& square)
{
    const QRect inside = square.intersected(photo.rect());
    return photo.copy(inside)
        .scaled(kSavedPictureSide, kSavedPictureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace pelnora::editor
