/*
 * Makes the pictures and JPEG files that decoder tests compare against. Two pictures are computed
 * from formulas alone, so every run gets the same pixels. MakeJpeg, DjpegReference and
 * MakeCmykJpeg hand pictures to libjpeg's cjpeg and djpeg, or to ImageMagick, through files in a
 * fresh Scratch folder that is removed when the call returns or throws. StretchNearest and
 * WithClaimedSize work in memory: one gives the plain nearest-pixel result to compare scaled
 * output with, the other makes a file whose header states a different size.
 */
#include "JpegFixtures.h"

#include "platform/PixelStretch.h"

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pelnora::testing {

namespace {

namespace fs = std::filesystem;

// A scratch folder for one tool run, removed afterwards.
class Scratch final {
public:
    Scratch()
    {
        std::string pattern = (fs::temp_directory_path() / "pelnora-jpeg-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in the buffer in place, so the string's writable
        // data is passed and afterwards holds the real folder name.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a scratch folder");
        path_ = pattern;
    }
    ~Scratch()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

void Run(const std::string& command)
{
    // Any nonzero result, whether the shell could not run the command or the tool exited with an
    // error, throws with the full command line.
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

}  // namespace

QImage MakePhotoLikePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width;
            const double v = static_cast<double>(y) / height;
            // Red and green stay within 127 ± 120, that is 7 to 247; blue is 127 ± 60 plus a
            // ripple of 0 to 30 from the pixel position, so at most 217.
            const int red = static_cast<int>(127 + 120 * std::sin(6.0 * u + 2.0 * v));
            const int green = static_cast<int>(127 + 120 * std::cos(5.0 * v - 3.0 * u));
            const int blue = static_cast<int>(127 + 60 * std::sin(40.0 * u * v) + ((x * 7 + y * 13) % 31));
            row[x] = qRgb(red, green, std::min(blue, 255));
        }
    }
    return picture;
}

QImage MakeTexturedPhoto(int width, int height)
{
    QImage picture = MakePhotoLikePicture(width, height);
    // Grain of two pixels: a hash of the 2 x 2 cell, so it is the same every run.
    const auto grainAt = [](int x, int y) {
        // Dividing by two before hashing gives all four pixels of a 2 x 2 cell the same grain.
        std::uint32_t h = static_cast<std::uint32_t>(x / 2) * 73856093u ^ static_cast<std::uint32_t>(y / 2) * 19349663u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        // The remainder lies in 0 to 48, so the grain runs from -24 to +24.
        return static_cast<int>(h % 49) - 24;
    };
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = grainAt(x, y);
            // Each channel gets the same grain, clamped to 0 to 255: a red of 240 with grain +24
            // becomes 255.
            const auto add = [grain](int value) { return std::clamp(value + grain, 0, 255); };
            row[x] = qRgb(add(qRed(row[x])), add(qGreen(row[x])), add(qBlue(row[x])));
        }
    }
    return picture;
}

Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Binary mode and a stream iterator keep every byte, with no newline translation.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const Bytes& bytes)
{
    // trunc replaces any earlier content of the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes MakeJpeg(const QImage& picture, const JpegOptions& options)
{
    Scratch scratch;
    const fs::path raw = scratch / "in.ppm";
    const fs::path jpeg = scratch / "out.jpg";
    if (!picture.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(raw.string()), "PPM"))
        throw std::runtime_error("cannot write a PPM");
    std::string command = "cjpeg -quality " + std::to_string(options.quality);
    if (options.progressive)
        command += " -progressive";
    if (options.grey)
        command += " -grayscale";
    // cjpeg's -restart 1 places a restart marker after every row of MCUs.
    if (options.restartEveryRow)
        command += " -restart 1";
    if (!options.scanScript.empty()) {
        const fs::path script = scratch / "scans.txt";
        // The temporary stream closes at the end of this statement, so the script is on disk
        // before cjpeg runs.
        std::ofstream(script) << options.scanScript;
        command += " -scans '" + script.string() + "'";
    }
    // Paths are single-quoted for the shell; the output is read back only after cjpeg succeeded.
    Run(command + " -outfile '" + jpeg.string() + "' '" + raw.string() + "'");
    return ReadFile(jpeg);
}

QImage DjpegReference(const Bytes& jpeg, int eighths)
{
    Scratch scratch;
    const fs::path in = scratch / "in.jpg";
    const fs::path out = scratch / "out.pnm";
    WriteFile(in, jpeg);
    // -scale takes eighths/8, so 4 gives a half-size picture; djpeg's messages on stderr are
    // discarded.
    Run("djpeg -dct float -scale " + std::to_string(eighths) + "/8 -pnm -outfile '" + out.string() + "' '" + in.string() + "' 2>/dev/null");
    // QImage reads the PNM that djpeg wrote, by its file name.
    QImage image(QString::fromStdString(out.string()));
    if (image.isNull())
        throw std::runtime_error("djpeg wrote nothing readable");
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage StretchNearest(const QImage& source, QSize target)
{
    const QImage input = source.convertToFormat(QImage::Format_RGB32);
    QImage output(target, QImage::Format_RGB32);
    // A target column always maps to the same source column, so those indexes are worked out once
    // and reused for every row.
    std::vector<int> columns(static_cast<std::size_t>(target.width()));
    for (int x = 0; x < target.width(); ++x)
        columns[static_cast<std::size_t>(x)] = platform::SampleIndex(x, target.width(), input.width());
    for (int y = 0; y < target.height(); ++y) {
        // The source row likewise comes from platform::SampleIndex, once per target row.
        const auto* from = reinterpret_cast<const QRgb*>(input.constScanLine(platform::SampleIndex(y, target.height(), input.height())));
        auto* to = reinterpret_cast<QRgb*>(output.scanLine(y));
        for (int x = 0; x < target.width(); ++x)
            to[x] = from[columns[static_cast<std::size_t>(x)]];
    }
    return output;
}

Bytes MakeCmykJpeg(int width, int height)
{
    Scratch scratch;
    const fs::path raw = scratch / "in.ppm";
    const fs::path jpeg = scratch / "cmyk.jpg";
    MakePhotoLikePicture(width, height).convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(raw.string()), "PPM");
    // ImageMagick picks the JPEG format from the .jpg name and converts the colours to CMYK.
    Run("/usr/bin/convert '" + raw.string() + "' -colorspace CMYK '" + jpeg.string() + "'");
    return ReadFile(jpeg);
}

Bytes WithClaimedSize(Bytes jpeg, int width, int height)
{
    // Frame headers: SOF0 to SOF2 (FF C0..C2); the height and width follow
    // the length and the precision.
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] >= 0xC0 && jpeg[i + 1] <= 0xC2) {
            // After the marker come a two-byte length and one precision byte, then the height and
            // the width, each two bytes with the high byte first: a width of 464, 0x01D0, becomes
            // 0x01 then 0xD0.
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height & 0xFF);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width & 0xFF);
            // Only the first frame header found is rewritten; jpeg is a copy, so the caller's
            // bytes stay as they were.
            return jpeg;
        }
    }
    throw std::runtime_error("no frame header found");
}

}  // namespace pelnora::testing
