/*
 * Encodes a QImage as a baseline JPEG in memory. EncodeJpeg converts the picture to packed 8-bit
 * RGB, and Compress drives libjpeg into a buffer that libjpeg allocates. A fatal libjpeg error
 * longjmps back into Compress, which then returns false. EncodeJpeg copies the buffer out, frees
 * it in either case, and throws PictureError on failure.
 */
#include "platform/JpegEncoder.h"

#include "platform/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace pelnora::platform {

namespace {

struct Errors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// Takes the place of libjpeg's default error_exit, which would end the process, and jumps back to
// Compress's setjmp.
extern "C" void JumpOut(j_common_ptr common)
{
    std::longjmp(reinterpret_cast<Errors*>(common->err)->jump, 1);
}

// Holds the setjmp and nothing with a destructor.
bool Compress(const QImage& rgb, int quality, unsigned char** out, unsigned long* size) noexcept
{
    jpeg_compress_struct info{};
    Errors errors{};
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = JumpOut;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // libjpeg allocates the output buffer and grows it as needed; the caller must free it.
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

QByteArray EncodeJpeg(const QImage& picture, int quality)
{
    // RGB888 matches the three JCS_RGB components, so each scanline can be passed to libjpeg as it
    // is.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool done = Compress(rgb, quality, &out, &size);
    QByteArray bytes;
    if (done)
        bytes = QByteArray(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    // Freed after a failure too, since the buffer may exist before the jump.
    std::free(out);
    if (!done)
        throw PictureError("The picture cannot be saved as a JPEG");
    return bytes;
}

}  // namespace pelnora::platform
