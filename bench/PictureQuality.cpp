// How faithful the shown picture is: PSNR of the 232 x 232 picture control's
// picture against a high-quality reference (ImageMagick's Lanczos resize of
// the full-size decode), beside the nearest-pixel stretch for comparison.
#include "JpegFixtures.h"
#include "platform/JpegDecoder.h"
#include "platform/PixelStretch.h"

#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Mean squared error over the red, green and blue values of every pixel of `a`, read at the same
// places in `b`. For example, a mean of 25 gives 10·log10(65025 / 25) ≈ 34.1 dB. Identical
// pictures give a mean of 0 and an infinite result.
double Psnr(const QImage& a, const QImage& b)
{
    double squares = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += static_cast<double>(d) * d;
        }
    const double mean = squares / (3.0 * a.width() * a.height());
    return 10.0 * std::log10(255.0 * 255.0 / mean);
}

// Round-trips through PPM files and ImageMagick's convert. The "!" after the size forces exactly
// the target size and ignores the aspect ratio, as the picture control's 232 x 232 does. It throws
// if the command fails.
QImage LanczosReference(const QImage& full, QSize target)
{
    const fs::path folder = fs::temp_directory_path() / ("pelnora-quality-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path in = folder / "full.ppm";
    const fs::path out = folder / "reference.ppm";
    // RGB888 is what the PPM file holds.
    full.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(in.string()), "PPM");
    const std::string command = "convert '" + in.string() + "' -filter Lanczos -resize " +
                                std::to_string(target.width()) + "x" + std::to_string(target.height()) + "! '" +
                                out.string() + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
    QImage reference(QString::fromStdString(out.string()));
    fs::remove_all(folder);
    // RGB32, so pixel() reads the reference the same way as the other two pictures.
    return reference.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main()
{
    const QSize area(232, 232);
    std::printf("%-12s %18s %18s\n", "picture", "nearest PSNR dB", "shown PSNR dB");
    // Both sizes are wider than they are tall, so each is squeezed unevenly into the square area.
    for (const QSize size : {QSize(4000, 3000), QSize(1920, 1080)}) {
        const auto jpeg = pelnora::testing::MakeJpeg(pelnora::testing::MakeTexturedPhoto(size.width(), size.height()));
        // The full-size reference decode that both the Lanczos reference and the nearest-pixel
        // stretch start from.
        const QImage full = pelnora::testing::DjpegReference(jpeg);
        const QImage reference = LanczosReference(full, area);
        const QImage nearest = pelnora::testing::StretchNearest(full, area);
        const QImage shown = pelnora::platform::DecodeJpeg({jpeg.data(), jpeg.size()}, area);
        const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
        // Both columns are measured against the same Lanczos reference; the nearest-pixel column
        // is the comparison figure.
        std::printf("%-12s %18.1f %18.1f\n", name.c_str(), Psnr(nearest, reference), Psnr(shown, reference));
    }
    return 0;
}
