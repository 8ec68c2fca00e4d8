#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

namespace pelnora::editor {

// The side of the square a new picture is saved at: twice the picture
// area, so it stays sharp on a screen twice as dense or drawn full screen.
inline constexpr int kSavedPictureSide = 464;

// A photo as Qt reads it (JPEG, PNG, WebP, GIF, BMP, ...), turned the way
// its EXIF orientation says, a large one read reduced; nothing when it
// cannot be read, with the file and the reason in `problem`. Only plain
// files are opened (a pipe would never end).
std::optional<QImage> ReadPhoto(const QString& file, QString* problem = nullptr);

// What is kept of a photo while its crop may still move: at most this many
// pixels on its long side, plenty for the saved square.
inline constexpr int kKeptPhotoSide = 1200;
QImage Reduced(const QImage& photo);

// The largest square in the middle of a picture of this size.
QRect CentredSquare(QSize size);

// The square cut out of the photo and sized for the quiz.
QImage Cropped(const QImage& photo, const QRect& square);

}  // namespace pelnora::editor
