#pragma once

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pelnora::testing {

using Bytes = std::vector<std::uint8_t>;

// A photo-like RGB picture: smooth gradients with some detail, so that
// decoding errors show in every part of it.
QImage MakePhotoLikePicture(int width, int height);

// The same with fine texture over it, like fur, feathers or grass in a
// photo: grain of a pixel or two that a careless reduction turns into noise.
QImage MakeTexturedPhoto(int width, int height);

struct JpegOptions {
    bool progressive = false;
    bool grey = false;
    int quality = 90;
    bool restartEveryRow = false;
    std::string scanScript{};  // cjpeg's -scans: the progressive scans, one "comps: Ss Se Ah Al;" each
};

// Compresses a picture with libjpeg's own cjpeg tool.
Bytes MakeJpeg(const QImage& picture, const JpegOptions& options = {});

// What libjpeg's djpeg makes of the file with the floating-point DCT, as
// RGB32, at full size or reduced to eighths/8.
QImage DjpegReference(const Bytes& jpeg, int eighths = 8);

// The picture stretched by taking, for each target pixel, the source pixel
// whose centre lies nearest; the result is RGB32. The plain rule to compare with.
QImage StretchNearest(const QImage& source, QSize target);

// A CMYK JPEG, made by ImageMagick.
Bytes MakeCmykJpeg(int width, int height);

Bytes ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

// Rewrites the size in a JPEG's frame header, leaving the rest alone.
Bytes WithClaimedSize(Bytes jpeg, int width, int height);

}  // namespace pelnora::testing
