#pragma once

#include <QSize>

#include <string>
#include <vector>

namespace pelnora::checker {

// What decoding a picture showed.
struct PictureVerdict {
    std::string path;
    std::string problem;  // why it cannot be shown; empty when it can
    bool truncated = false;
    QSize size;
};

// Decodes every picture once with the program's decoder, onto the picture
// area as the window does, on `workers` threads (0: one per core).
std::vector<PictureVerdict> CheckPictures(const std::vector<std::string>& paths, unsigned workers = 0);

}  // namespace pelnora::checker
