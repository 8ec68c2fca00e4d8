#pragma once

#include <QSize>

#include <string>
#include <vector>

namespace pelnora::checker {

// What decoding a picture showed.
struct PictureVerdict {
    enum class Problem { None, NotJpeg, Unreadable, TooLarge, Broken };
    std::string path;
    Problem problem = Problem::None;
    std::string detail;      // the decoder's or the system's words, for Unreadable, TooLarge and Broken
    std::string otherType;   // for NotJpeg: "PNG", "GIF", ... when the signature tells
    bool truncated = false;
    bool corrupt = false;    // libjpeg warned of corrupt data: shown, but garbled
    int warningCode = 0;
    QSize size;
};

// The kind of picture file by its first bytes (PNG, GIF, WebP, BMP, HEIC,
// TIFF), or empty.
std::string PictureFileType(const std::string& firstBytes);

// Decodes every picture once with the program's decoder, onto the picture
// area as the window does, on `workers` threads (0: one per core).
std::vector<PictureVerdict> CheckPictures(const std::vector<std::string>& paths, unsigned workers = 0);

}  // namespace pelnora::checker
