#include "bench/BareDecode.h"

#include "platform/JpegDecoder.h"

namespace pelnora::bench {

namespace {

// Takes the rows and keeps only a checksum, so the work cannot be optimised away.
class ChecksumSink final : public platform::JpegRowSink {
public:
    bool Begin(int width, int /*height*/, int bytesPerPixel) noexcept override
    {
        rowBytes_ = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel);
        return true;
    }
    void Row(int /*y*/, const std::uint8_t* pixels) noexcept override
    {
        checksum_ += pixels[0] + pixels[rowBytes_ - 1];
    }
    unsigned Checksum() const { return checksum_; }

private:
    std::size_t rowBytes_ = 0;
    unsigned checksum_ = 0;
};

}  // namespace

unsigned BareDecode(const std::uint8_t* data, std::size_t size)
{
    ChecksumSink sink;
    // libjpeg's own plain RGB rows, not the loader's QRgb layout.
    platform::DecodeJpegRows({data, size}, 8, sink, nullptr, platform::JpegPixels::Rgb);
    return sink.Checksum();
}

}  // namespace pelnora::bench
