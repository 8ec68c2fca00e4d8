#include "JpegDecoder.h"

#include "PixelStretch.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace pelnora::platform {

namespace {

// Receives the decoded rows. Neither call may throw: they run between
// libjpeg calls inside the function that holds the setjmp.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual bool Begin(int width, int height, int components) noexcept = 0;
    virtual void Row(int y, const std::uint8_t* pixels) noexcept = 0;
};

enum class DecodeStatus { Decoded, LibraryError, TooLarge, FourComponents, TooManyScans, OutOfMemory };

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool tooManyScans;
};

extern "C" {

static void JumpOnError(j_common_ptr common)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(common->err)->jump, 1);
}

static void IgnoreMessage(j_common_ptr, int) {}

static void IgnoreOutput(j_common_ptr) {}

// A progressive file of thousands of tiny scans would keep the decoder busy
// for minutes; real pictures use about ten.
static void LimitScans(j_common_ptr common)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(common);
    if (decompress->input_scan_number > JpegLimits::kMaxScans) {
        reinterpret_cast<ErrorManager*>(common->err)->tooManyScans = true;
        std::longjmp(reinterpret_cast<ErrorManager*>(common->err)->jump, 1);
    }
}

}  // extern "C"

// Holds the setjmp, so it owns nothing with a destructor: a longjmp out of
// libjpeg lands here and only plain C state is left behind.
DecodeStatus RunDecode(const std::uint8_t* data, unsigned long size, RowSink& sink, int& messageCode) noexcept
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    jpeg_progress_mgr progress;
    std::memset(&info, 0, sizeof info);
    std::memset(&errors, 0, sizeof errors);
    std::memset(&progress, 0, sizeof progress);

    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = JumpOnError;
    errors.pub.emit_message = IgnoreMessage;
    errors.pub.output_message = IgnoreOutput;
    if (setjmp(errors.jump) != 0) {
        messageCode = errors.pub.msg_code;
        const bool tooManyScans = errors.tooManyScans;
        jpeg_destroy_decompress(&info);
        return tooManyScans ? DecodeStatus::TooManyScans : DecodeStatus::LibraryError;
    }

    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = JpegLimits::kMaxMemory;
    progress.progress_monitor = LimitScans;
    info.progress = &progress;
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);

    if (static_cast<std::uint64_t>(info.image_width) * info.image_height > JpegLimits::kMaxPixels) {
        jpeg_destroy_decompress(&info);
        return DecodeStatus::TooLarge;
    }
    if (info.num_components == 4) {
        jpeg_destroy_decompress(&info);
        return DecodeStatus::FourComponents;
    }
    info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    info.dct_method = JDCT_FLOAT;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);

    const int width = static_cast<int>(info.output_width);
    const int components = info.output_components;
    if (!sink.Begin(width, static_cast<int>(info.output_height), components)) {
        jpeg_destroy_decompress(&info);
        return DecodeStatus::OutOfMemory;
    }
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * static_cast<JDIMENSION>(components), 1);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        if (jpeg_read_scanlines(&info, row, 1) != 1)
            break;
        sink.Row(y, row[0]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return DecodeStatus::Decoded;
}

// Keeps only the source rows that the stretched picture samples.
class StretchSink final : public RowSink {
public:
    explicit StretchSink(QSize target) : target_(target) {}

    bool Begin(int width, int height, int components) noexcept override
    {
        try {
            if (target_.isEmpty())
                target_ = QSize(width, height);
            components_ = components;
            sourceHeight_ = height;
            columns_.resize(static_cast<std::size_t>(target_.width()));
            for (int x = 0; x < target_.width(); ++x)
                columns_[static_cast<std::size_t>(x)] = SampleIndex(x, target_.width(), width);
            image_ = QImage(target_, QImage::Format_RGB32);
            if (image_.isNull())
                return false;
            image_.fill(Qt::black);
            return true;
        } catch (...) {
            return false;
        }
    }

    void Row(int y, const std::uint8_t* pixels) noexcept override
    {
        while (nextRow_ < target_.height() && SampleIndex(nextRow_, target_.height(), sourceHeight_) == y) {
            auto* to = reinterpret_cast<QRgb*>(image_.scanLine(nextRow_));
            if (components_ == 1) {
                for (int x = 0; x < target_.width(); ++x) {
                    const std::uint8_t grey = pixels[columns_[static_cast<std::size_t>(x)]];
                    to[x] = qRgb(grey, grey, grey);
                }
            } else {
                for (int x = 0; x < target_.width(); ++x) {
                    const std::uint8_t* pixel = pixels + 3 * columns_[static_cast<std::size_t>(x)];
                    to[x] = qRgb(pixel[0], pixel[1], pixel[2]);
                }
            }
            ++nextRow_;
        }
    }

    QImage Take() { return std::move(image_); }

private:
    QSize target_;
    int components_ = 3;
    int sourceHeight_ = 0;
    int nextRow_ = 0;
    std::vector<int> columns_;
    QImage image_;
};

}  // namespace

JpegError::JpegError(int messageCode)
    : PictureError("JPEG error #" + std::to_string(messageCode))
    , messageCode_(messageCode)
{
}

QImage DecodeJpeg(std::span<const std::uint8_t> bytes, QSize target)
{
    StretchSink sink(target);
    int messageCode = 0;
    switch (RunDecode(bytes.data(), static_cast<unsigned long>(bytes.size()), sink, messageCode)) {
    case DecodeStatus::Decoded:
        return sink.Take();
    case DecodeStatus::LibraryError:
        throw JpegError(messageCode);
    case DecodeStatus::TooLarge:
        throw PictureError("Picture too large to show");
    case DecodeStatus::FourComponents:
        throw PictureError("CMYK pictures are not supported");
    case DecodeStatus::TooManyScans:
        throw PictureError("Picture has too many scans");
    case DecodeStatus::OutOfMemory:
        throw PictureError("Out of memory");
    }
    throw PictureError("Picture could not be decoded");
}

}  // namespace pelnora::platform
