/*
 * Shows pictures the way the game will. A new crop is encoded to JPEG and then decoded back
 * through the platform decoder at the requested side. A saved file is decoded directly. Any
 * failure gives a flat grey square of that side. Picture names are looked up by both their
 * Windows-1251 bytes and their UTF-8 bytes.
 */
#include "editor/GamePicture.h"

#include "editor/PictureCrop.h"
#include "engine/Cp1251Codec.h"
#include "platform/JpegDecoder.h"
#include "platform/JpegEncoder.h"

#include <QColor>

namespace pelnora::editor {

namespace {

QImage Grey(int side)
{
    QImage grey(side, side, QImage::Format_RGB32);
    grey.fill(QColor(0xDD, 0xDD, 0xDD));
    return grey;
}

}  // namespace

std::optional<std::filesystem::path> FindPicture(const PictureIndex& pictures, const QString& name)
{
    // The same name is passed twice, once converted to Windows-1251 and once as UTF-8, so the
    // index can match either spelling.
    return pictures.Find(Utf8ToCp1251(name.toStdString()), name.toStdString());
}

QImage NewPictureAsTheGameShows(const QImage& photo, const QRect& square, int side)
{
    try {
        const QByteArray jpeg = platform::EncodeJpeg(Cropped(photo, square));
        return platform::DecodeJpeg({reinterpret_cast<const std::uint8_t*>(jpeg.constData()),
                                     static_cast<std::size_t>(jpeg.size())},
                                    QSize(side, side));
    } catch (const std::exception&) {
        // Any std::exception from encoding or decoding ends in grey, so a caller always gets an
        // image of the requested side.
        return Grey(side);
    }
}

QImage SavedPictureAsTheGameShows(const std::string& file, int side)
{
    if (file.empty())
        return Grey(side);
    try {
        return platform::DecodeJpegFile(file, QSize(side, side));
    } catch (const std::exception&) {
        return Grey(side);
    }
}

}  // namespace pelnora::editor
