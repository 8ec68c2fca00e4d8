#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace pelnora::platform {

// A picture that cannot be shown.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture larger than the program shows: by its pixels, the memory its
// decoding would take, what its file could hold, or the file's size.
class PictureTooLarge final : public PictureError {
public:
    using PictureError::PictureError;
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
    // Above any camera: a 200-megapixel phone photo still shows.
    static constexpr std::uint64_t kMaxPixels = 225'000'000;
    // The most one decode may take: a progressive picture keeps every
    // coefficient (128 bytes an 8 x 8 block), about 40 megapixels in full
    // colour; a baseline one of any allowed size needs only a few rows.
    static constexpr long kMaxMemory = 256L << 20;
    // A progressive file that declares a picture whose coefficients would
    // take this many times its own bytes is refused before they are
    // allocated: even a picture of one flat colour is not that small.
    static constexpr std::uint64_t kMaxCoefficientsPerFileByte = 4096;
    // No JPEG of kMaxPixels needs more bytes than this (raw RGB with room to
    // spare); a larger file is refused before a byte of it is read.
    static constexpr std::uint64_t kMaxFileBytes = kMaxPixels * 4;
    // Work: all scans together may visit each 8 x 8 block this many times.
    // Real progressive photos use about ten scans and never more than 64,
    // each visiting a block at most once; the rest is room to spare.
    static constexpr int kMaxBlockVisits = 80;
    static constexpr int kMaxScans = 1000;
};

// What the decoder saw of a file.
struct JpegFacts {
    QSize size;          // as the file declares it
    QSize decodedSize;   // after libjpeg's own reduction
    int components = 0;
    bool progressive = false;
    bool truncated = false;  // the data ended early; what was decoded is kept
    bool corrupt = false;    // libjpeg warned of corrupt data; what it made of it is kept
    int warningCode = 0;     // libjpeg's message number of the first such warning
};

// Receives a picture's rows as libjpeg decodes them. Neither call may throw:
// they run inside the decoder's error frame.
class JpegRowSink {
public:
    virtual ~JpegRowSink() = default;
    // False when the sink cannot take the picture (out of memory).
    virtual bool Begin(int width, int height, int bytesPerPixel) noexcept = 0;
    // Row y: one grey byte a pixel, or four that read as a QRgb.
    virtual void Row(int y, const std::uint8_t* pixels) noexcept = 0;
};

// How colour rows come: four bytes that read as a QRgb (what the loader
// uses), or libjpeg's plain three-byte RGB.
enum class JpegPixels { QRgb, Rgb };

// Decodes a JPEG held in memory into `sink`, reduced to eighths/8 by libjpeg
// (8: full size), with every safeguard of the loader. Throws as DecodeJpeg.
void DecodeJpegRows(std::span<const std::uint8_t> bytes, int eighths, JpegRowSink& sink, JpegFacts* facts = nullptr,
                    JpegPixels pixels = JpegPixels::QRgb);

// Decodes a JPEG with libjpeg and resamples it onto `target` while the rows
// stream in, so the full-size picture is never held. libjpeg first reduces
// in the DCT domain (by 1/8 steps) as far as the target allows; then each
// target pixel is the mean of the area it covers, or a bilinear blend when
// enlarging. An empty target decodes at full size (floating-point DCT, fancy
// upsampling, RGB or grey output). Throws PictureError (JpegError for
// libjpeg's own errors); warnings, such as for truncated data, are ignored
// and what was decoded is kept.
QImage DecodeJpeg(std::span<const std::uint8_t> bytes, QSize target = {}, JpegFacts* facts = nullptr);

// The same for a file, read by libjpeg as it decodes; a file larger than
// JpegLimits::kMaxFileBytes is refused unread.
QImage DecodeJpegFile(const std::string& path, QSize target = {}, JpegFacts* facts = nullptr);

// A picture file opened for reading: a regular file within
// JpegLimits::kMaxFileBytes, or PictureError (PictureTooLarge for its size).
// The name's bytes are used as they are: they need not be valid UTF-8.
struct PictureFile {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
    std::uint64_t size = 0;
};
PictureFile OpenPictureFile(const std::string& path);

// libjpeg's reduction M/8 for a picture of `source` pixels drawn at
// `target`: the smallest M (1 to 8) that keeps both sides at least as large
// as the target's. An empty target gives 8, the full size.
int ReductionEighths(QSize source, QSize target);

}  // namespace pelnora::platform
