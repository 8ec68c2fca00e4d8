#include "JpegDecoder.h"
#include "JpegFixtures.h"
#include "PixelStretch.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace pelnora::platform {
namespace {

using testing::Bytes;

std::span<const std::uint8_t> View(const Bytes& bytes)
{
    return {bytes.data(), bytes.size()};
}

// Counts differing pixels, so a failure says how far off it is.
int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return differing;
}

struct FormatCase {
    const char* name;
    testing::JpegOptions options;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

class DecodesLikeDjpeg : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DecodesLikeDjpeg, AtFullSize)
{
    const Bytes jpeg = testing::MakeJpeg(testing::MakePhotoLikePicture(173, 91), GetParam().options);
    const QImage decoded = DecodeJpeg(View(jpeg));
    EXPECT_EQ(decoded.size(), QSize(173, 91));
    EXPECT_EQ(DifferingPixels(decoded, testing::DjpegReference(jpeg)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, DecodesLikeDjpeg,
    ::testing::Values(FormatCase{"Baseline", {}}, FormatCase{"Progressive", {.progressive = true}},
                      FormatCase{"Grey", {.grey = true}},
                      FormatCase{"GreyProgressive", {.progressive = true, .grey = true}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(JpegDecoder, StreamedStretchEqualsFullDecodeThenStretch)
{
    for (const QSize source : {QSize(640, 360), QSize(100, 50), QSize(232, 232), QSize(1, 1), QSize(997, 233)}) {
        for (const bool progressive : {false, true}) {
            const Bytes jpeg = testing::MakeJpeg(testing::MakePhotoLikePicture(source.width(), source.height()),
                                                 {.progressive = progressive});
            const QImage full = DecodeJpeg(View(jpeg));
            for (const QSize target : {QSize(232, 232), QSize(464, 464), QSize(510, 268), QSize(3, 700)}) {
                EXPECT_EQ(DifferingPixels(DecodeJpeg(View(jpeg), target), StretchNearest(full, target)), 0)
                    << source.width() << "x" << source.height() << " onto " << target.width() << "x"
                    << target.height() << (progressive ? " progressive" : "");
            }
        }
    }
}

TEST(PixelStretch, SamplesThePixelWhoseCentreIsNearest)
{
    // Shrinking 10 to 4: target centres 0.5, 1.5, 2.5, 3.5 land at 1.25, 3.75, 6.25, 8.75.
    EXPECT_EQ((std::vector<int>{SampleIndex(0, 4, 10), SampleIndex(1, 4, 10), SampleIndex(2, 4, 10),
                                SampleIndex(3, 4, 10)}),
              (std::vector<int>{1, 3, 6, 8}));
    // Growing 2 to 5: 0, 0, 1, 1, 1 (the middle centre 2.5 * 2 / 5 = 1.0 falls in pixel 1).
    EXPECT_EQ((std::vector<int>{SampleIndex(0, 5, 2), SampleIndex(1, 5, 2), SampleIndex(2, 5, 2),
                                SampleIndex(3, 5, 2), SampleIndex(4, 5, 2)}),
              (std::vector<int>{0, 0, 1, 1, 1}));
    // Exact for sources far beyond what floating point keeps apart.
    EXPECT_EQ(SampleIndex(231, 232, 200'000'000), 199'568'965);
}

TEST(JpegDecoder, TruncatedDataKeepsWhatWasDecoded)
{
    const Bytes jpeg = testing::MakeJpeg(testing::MakePhotoLikePicture(160, 160));
    const Bytes half(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    const QImage decoded = DecodeJpeg(View(half));
    const QImage reference = testing::DjpegReference(jpeg);
    ASSERT_EQ(decoded.size(), reference.size());
    EXPECT_EQ(DifferingPixels(decoded.copy(0, 0, 160, 16), reference.copy(0, 0, 160, 16)), 0);
}

struct BadFileCase {
    const char* name;
    Bytes bytes;
    std::string message;  // empty: any refusal
};

void PrintTo(const BadFileCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusesBadFiles : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(RefusesBadFiles, WithAnError)
{
    const BadFileCase& c = GetParam();
    try {
        DecodeJpeg(View(c.bytes), QSize(232, 232));
        FAIL() << "decoded a bad file";
    } catch (const PictureError& error) {
        if (!c.message.empty()) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

Bytes PngBytes()
{
    const QImage picture = testing::MakePhotoLikePicture(20, 20);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return Bytes(png.begin(), png.end());
}

INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, RefusesBadFiles,
    ::testing::Values(
        BadFileCase{"Empty", {}, "JPEG error #42"},
        BadFileCase{"PngRenamed", PngBytes(), "JPEG error #53"},
        BadFileCase{"Text", Bytes{'o', 'w', 'l', '\n'}, "JPEG error #53"},
        BadFileCase{"OnlyTheStartMarker", Bytes{0xFF, 0xD8}, ""},
        BadFileCase{"Cmyk", testing::MakeCmykJpeg(32, 32), "CMYK pictures are not supported"},
        BadFileCase{"ClaimsFourGigapixels",
                    testing::WithClaimedSize(testing::MakeJpeg(testing::MakePhotoLikePicture(16, 16)), 65000, 65000),
                    "Picture too large to show"}),
    [](const auto& row) { return std::string(row.param.name); });

// Every real camera photo must still show.
static_assert(JpegLimits::kMaxPixels >= 200'000'000);

}  // namespace
}  // namespace pelnora::platform
