#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace pelnora::platform {

// A picture that cannot be shown.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A fatal error reported by libjpeg: "JPEG error #<message number>".
class JpegError final : public PictureError {
public:
    explicit JpegError(int messageCode);
    int MessageCode() const { return messageCode_; }

private:
    int messageCode_;
};

// Limits that keep a hostile file from stalling the program or eating memory.
struct JpegLimits {
    static constexpr std::uint64_t kMaxPixels = 256ull * 1024 * 1024;  // above any camera photo
    static constexpr long kMaxMemory = 1536L * 1024 * 1024;           // for libjpeg's own buffers
    static constexpr int kMaxScans = 1000;                             // real progressive files use about ten
};

// Decodes a JPEG held in memory at full size with libjpeg (floating-point
// inverse DCT, fancy upsampling, RGB or grey output) and stretches it onto
// `target` by the nearest pixel centre while the rows stream in, so the
// full-size picture is never held. An empty target keeps the picture's own
// size. Throws PictureError (JpegError for libjpeg's own errors); warnings,
// such as for truncated data, are ignored and what was decoded is kept.
QImage DecodeJpeg(std::span<const std::uint8_t> bytes, QSize target = {});

}  // namespace pelnora::platform
