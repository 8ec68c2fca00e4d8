#pragma once

#include "quiz/PictureIndex.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>

namespace pelnora::editor {

// The file of a picture name as the game finds it.
std::optional<std::filesystem::path> FindPicture(const PictureIndex& pictures, const QString& name);

// A new picture as the child will see it: cut, written as the saved JPEG
// and decoded by the game's own decoder at this side.
QImage NewPictureAsTheGameShows(const QImage& photo, const QRect& square, int side);

// A picture file of the quiz through the game's decoder; a grey square
// when there is none or it cannot be decoded.
QImage SavedPictureAsTheGameShows(const std::string& file, int side);

}  // namespace pelnora::editor
