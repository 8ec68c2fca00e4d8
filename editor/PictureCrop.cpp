#include "editor/PictureCrop.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <sys/stat.h>

#include <algorithm>

namespace pelnora::editor {

std::optional<QImage> ReadPhoto(const QString& file, QString* problem)
{
    const auto refuse = [&](const QString& why) -> std::optional<QImage> {
        if (problem != nullptr)
            *problem = QFileInfo(file).fileName() + QStringLiteral(": ") + why;
        return std::nullopt;
    };
    // A pipe or a device would never end: only plain files are read.
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0)
        return refuse(QCoreApplication::translate("PictureCrop", "the file cannot be found or opened"));
    if (!S_ISREG(status.st_mode))
        return refuse(QCoreApplication::translate("PictureCrop", "not a plain file"));
    QImageReader reader(file);
    reader.setAutoTransform(true);  // EXIF orientation
    // Only a square of a few hundred pixels is kept: a large photo is read
    // reduced (for JPEG, by the decoder itself), within any memory limit.
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > kKeptPhotoSide)
        reader.setScaledSize(size.scaled(kKeptPhotoSide, kKeptPhotoSide, Qt::KeepAspectRatio));
    QImage photo = reader.read();
    if (photo.isNull())
        return refuse(reader.errorString());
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
