// The picture loader onto the 232 x 232 picture area, limits on: any bytes
// give a picture of that size or a PictureError, nothing else.
#include "platform/JpegDecoder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const QImage shown = pelnora::platform::DecodeJpeg({data, size}, QSize(232, 232));
        if (shown.size() != QSize(232, 232))
            std::abort();
    } catch (const pelnora::platform::PictureError&) {
    }
    return 0;
}
