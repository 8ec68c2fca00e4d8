#pragma once

#include <QByteArray>
#include <QImage>

namespace pelnora::platform {

// A baseline JPEG of the picture through libjpeg: what the quiz editor
// writes into a quiz, readable by every JPEG decoder the game has known.
QByteArray EncodeJpeg(const QImage& picture, int quality = 90);

}  // namespace pelnora::platform
