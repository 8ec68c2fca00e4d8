/*
 * Tests the JPEG decoder and its scaling helpers. Full and reduced decodes are compared pixel for
 * pixel with the fixture's djpeg reference, while squeezed pictures are held to a looser mean
 * bound. Damaged, crafted or oversized files must raise PictureError, mostly with a fixed message.
 * JpegFacts, filled beside the picture, is checked for size, progressiveness, truncation and
 * corruption. The resampler, its area weights and the nearest-pixel stretch are checked against
 * arithmetic done by hand in the test.
 */
#include "JpegFixtures.h"
#include "TempFolder.h"
#include "platform/JpegDecoder.h"
#include "platform/PixelStretch.h"
#include "platform/Resampler.h"

#include <filesystem>

#include <cmath>

#include <gtest/gtest.h>

#include <QBuffer>

namespace pelnora::platform {
namespace {

using testing::Bytes;

// Views the fixture bytes as the span DecodeJpeg takes, without copying them.
std::span<const std::uint8_t> View(const Bytes& bytes)
{
    return {bytes.data(), bytes.size()};
}

// Averages the absolute red, green and blue differences over every pixel, giving a value from 0 to
// 255; it walks a's size, so b must be at least as large.
double MeanAbsoluteDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Counts differing pixels, so a failure says how far off it is.
int DifferingPixels(const QImage& a, const QImage& b)
{
    // A size mismatch returns -1, which never equals the 0 the tests expect, so it fails before
    // any pixel is read.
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
    // 173 × 91 is a multiple of neither 8 nor 16, so partial blocks at the right and bottom edges
    // are decoded too.
    const Bytes jpeg = testing::MakeJpeg(testing::MakePhotoLikePicture(173, 91), GetParam().options);
    const QImage decoded = DecodeJpeg(View(jpeg));
    EXPECT_EQ(decoded.size(), QSize(173, 91));
    // Full-size output must match djpeg exactly, not merely closely.
    EXPECT_EQ(DifferingPixels(decoded, testing::DjpegReference(jpeg)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, DecodesLikeDjpeg,
    ::testing::Values(FormatCase{"Baseline", {}}, FormatCase{"Progressive", {.progressive = true}},
                      FormatCase{"Grey", {.grey = true}},
                      FormatCase{"GreyProgressive", {.progressive = true, .grey = true}}),
    [](const auto& row) { return std::string(row.param.name); });

// libjpeg reduces in the DCT domain as far as the target allows; drawn at
// exactly that size, the picture is libjpeg's own reduced output.
TEST(JpegDecoder, ReducedDecodeEqualsDjpegScaled)
{
    for (const bool progressive : {false, true}) {
        const Bytes jpeg = testing::MakeJpeg(testing::MakePhotoLikePicture(640, 360), {.progressive = progressive});
        for (const int eighths : {1, 2, 3, 4, 6}) {
            const QImage reference = testing::DjpegReference(jpeg, eighths);
            // The reference size must map back to the same fraction: 640 × 360 at 3/8 is 240 ×
            // 135, and ReductionEighths with that target must give 3.
            ASSERT_EQ(ReductionEighths(QSize(640, 360), reference.size()), eighths);
            JpegFacts facts;
            const QImage decoded = DecodeJpeg(View(jpeg), reference.size(), &facts);
            // The size libjpeg produced is reported through facts and must be the requested one.
            EXPECT_EQ(facts.decodedSize, reference.size());
            EXPECT_EQ(DifferingPixels(decoded, reference), 0) << eighths << "/8" << (progressive ? " progressive" : "");
        }
    }
}

TEST(JpegDecoder, PicksTheLargestReductionThatKeepsTheTarget)
{
    const QSize area(232, 232);
    EXPECT_EQ(ReductionEighths(QSize(4000, 3000), area), 1);   // 500 x 375
    EXPECT_EQ(ReductionEighths(QSize(1920, 1080), area), 2);   // 480 x 270
    // 3/8 of 1920 × 1080 is 720 × 405, short of 464 in height, so 4/8 (960 × 540) is the least
    // fraction that covers both sides.
    EXPECT_EQ(ReductionEighths(QSize(1920, 1080), QSize(464, 464)), 4);
    EXPECT_EQ(ReductionEighths(QSize(230, 230), area), 8);
    // A 1-pixel-high source cannot reach 232 at any fraction, so, like the empty target below, it
    // falls back to 8/8, the full size.
    EXPECT_EQ(ReductionEighths(QSize(5000, 1), area), 8);
    EXPECT_EQ(ReductionEighths(QSize(4000, 3000), QSize()), 8);
}

// Grey, progressive, restart markers and extreme shapes all reach the target.
TEST(JpegDecoder, OddFilesReachTheTarget)
{
    struct Case {
        QSize size;
        testing::JpegOptions options;
    };
    const Case cases[] = {
        {QSize(1, 1), {}},
        {QSize(1, 5000), {}},
        {QSize(5000, 1), {.progressive = true}},
        {QSize(999, 777), {.grey = true}},
        {QSize(999, 777), {.progressive = true, .grey = true}},
        {QSize(999, 777), {.restartEveryRow = true}},
        {QSize(999, 777), {.progressive = true, .restartEveryRow = true}},
    };
    for (const Case& c : cases) {
        const Bytes jpeg = testing::MakeJpeg(testing::MakePhotoLikePicture(c.size.width(), c.size.height()), c.options);
        const QImage shown = DecodeJpeg(View(jpeg), QSize(232, 232));
        ASSERT_EQ(shown.size(), QSize(232, 232));
        // Compared with the full decode squeezed by Qt's own smooth scaling.
        const QImage expected = testing::DjpegReference(jpeg).scaled(232, 232, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation);
        // Two different scaling paths are compared, so only a mean difference below 6 of 255 per
        // channel is required.
        EXPECT_LT(MeanAbsoluteDifference(shown, expected), 6.0) << c.size.width() << "x" << c.size.height();
    }
}

TEST(JpegDecoder, PicturesNearTheTargetSizeStayCrisp)
{
    // 230 to 232 takes whole pixels: every shown pixel is one of the source's.
    const Bytes jpeg = testing::MakeJpeg(testing::MakePhotoLikePicture(230, 230));
    const QImage full = testing::DjpegReference(jpeg);
    // Exact equality with a nearest-pixel stretch rules out any averaging between neighbouring
    // pixels.
    EXPECT_EQ(DifferingPixels(DecodeJpeg(View(jpeg), QSize(232, 232)), testing::StretchNearest(full, QSize(232, 232))), 0);
}

// Constant areas stay exact, a 2:1 reduction is the mean of each 2 x 2,
// enlarging keeps the corners: checked against plain arithmetic.
QImage Resample(const std::vector<std::vector<int>>& grey, QSize target)
{
    // Expects a non-empty, rectangular table with values 0 to 255, since they are narrowed to
    // bytes for the single grey channel.
    const int height = static_cast<int>(grey.size());
    const int width = static_cast<int>(grey[0].size());
    StreamResampler resampler;
    // Begin reports whether it accepts the sizes; rows are then fed top to bottom with their
    // index, and Take returns the finished picture.
    EXPECT_TRUE(resampler.Begin(width, height, 1, target));
    for (int y = 0; y < height; ++y) {
        const auto& from = grey[static_cast<std::size_t>(y)];
        const std::vector<std::uint8_t> row(from.begin(), from.end());
        resampler.Row(y, row.data());
    }
    return resampler.Take();
}

std::vector<std::vector<int>> Grey(const QImage& image)
{
    // For a grey pixel qGray gives the value back exactly: (11v + 16v + 5v) / 32 = v.
    std::vector<std::vector<int>> rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < image.width(); ++x)
            rows.back().push_back(qGray(image.pixel(x, y)));
    }
    return rows;
}

TEST(Resampler, AgainstPlainArithmetic)
{
    const std::vector<std::vector<int>> flat(37, std::vector<int>(53, 200));
    // The flat field of 200 must stay 200 whether shrunk (7 × 5), enlarged (232 × 232), kept (53 ×
    // 37) or enlarged on one axis and shrunk on the other (100 × 10).
    for (const QSize target : {QSize(7, 5), QSize(232, 232), QSize(53, 37), QSize(100, 10)}) {
        const std::vector<std::vector<int>> expected(static_cast<std::size_t>(target.height()),
                                                     std::vector<int>(static_cast<std::size_t>(target.width()), 200));
        EXPECT_EQ(Grey(Resample(flat, target)), expected);
    }

    std::vector<std::vector<int>> board(20, std::vector<int>(20));
    for (std::size_t y = 0; y < 20; ++y)
        for (std::size_t x = 0; x < 20; ++x)
            board[y][x] = static_cast<int>((x * 37 + y * 91) % 256);
    std::vector<std::vector<int>> halves(10, std::vector<int>(10));
    for (std::size_t y = 0; y < 10; ++y)
        for (std::size_t x = 0; x < 10; ++x) {
            const int sum = board[2 * y][2 * x] + board[2 * y][2 * x + 1] + board[2 * y + 1][2 * x] +
                            board[2 * y + 1][2 * x + 1];
            // The expected mean rounds halves away from zero, as lround does: a sum of 10 gives
            // 2.5 and expects 3.
            halves[y][x] = static_cast<int>(std::lround(sum / 4.0));
        }
    EXPECT_EQ(Grey(Resample(board, QSize(10, 10))), halves);

    // 3 x 3 onto 30 x 30: the corners keep their pixels, the rest lies between.
    const std::vector<std::vector<int>> small{{0, 100, 200}, {50, 150, 250}, {10, 20, 30}};
    const auto big = Grey(Resample(small, QSize(30, 30)));
    EXPECT_EQ(big[0][0], 0);
    EXPECT_EQ(big[0][29], 200);
    EXPECT_EQ(big[29][0], 10);
    EXPECT_EQ(big[29][29], 30);
    // Target 15 lies 1/20 of a pixel past the centre pixel, towards the lower right.
    const double right = 150 + (250 - 150) * 0.05;
    const double below = 20 + (30 - 20) * 0.05;
    // Traced: the centre of target 15 maps to 15.5 × 3 / 30 = 1.55, 0.05 past source centre 1; row
    // 1 gives 150 + 100 × 0.05 = 155, row 2 gives 20 + 10 × 0.05 = 20.5, and 155 + (20.5 − 155) ×
    // 0.05 ≈ 148.3, expected as 148.
    EXPECT_EQ(big[15][15], static_cast<int>(std::lround(right + (below - right) * 0.05)));
}

TEST(Resampler, AreaWeightsCoverEachSourcePixelOnce)
{
    // Each pair has a ratio that is not whole, so neighbouring target pixels split source pixels
    // at their edges.
    for (const auto& [source, target] : {std::pair{1000, 232}, std::pair{233, 7}, std::pair{5000, 232}}) {
        const AxisTaps taps = AxisTaps::Make(source, target);
        double total = 0;
        for (std::size_t i = 0; i < taps.first.size(); ++i) {
            double sum = 0;
            for (std::size_t t = 0; t < static_cast<std::size_t>(taps.count[i]); ++t)
                sum += taps.weights[taps.at[i] + t];
            // One target pixel's weights, read from its slice starting at taps.at[i], must sum to
            // 1.
            EXPECT_NEAR(sum, 1.0, 1e-5);
            // Scaled by source / target, each sum becomes the source pixels that target pixel
            // covers; added up, they must equal the source width, e.g. 1000 for 1000 onto 232.
            total += sum * source / target;
        }
        EXPECT_NEAR(total, source, 1e-2);
    }
}

// In the last case the centre lands at 231.5 × 200,000,000 / 232 = 199,568,965.52, whose whole
// part is the expected index.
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
    // Keeps only the first half of the bytes.
    const Bytes half(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    JpegFacts facts;
    const QImage decoded = DecodeJpeg(View(half), {}, &facts);
    // A cut file sets truncated instead of throwing, and the picture keeps its full declared size.
    EXPECT_TRUE(facts.truncated);
    const QImage reference = testing::DjpegReference(jpeg);
    ASSERT_EQ(decoded.size(), reference.size());
    // Only the top 16 rows are compared, so just what the first half decoded is held to djpeg's
    // output.
    EXPECT_EQ(DifferingPixels(decoded.copy(0, 0, 160, 16), reference.copy(0, 0, 160, 16)), 0);
}

struct BadFileCase {
    const char* name;
    Bytes bytes;
    std::string message;  // empty: any refusal
};

// Names each bad-file row in gtest's output by its name field.
void PrintTo(const BadFileCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusesBadFiles : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(RefusesBadFiles, WithAnError)
{
    const BadFileCase& c = GetParam();
    // An empty message accepts any PictureError; any other exception escapes the catch and gtest
    // counts it as a failure.
    try {
        DecodeJpeg(View(c.bytes), QSize(232, 232));
        FAIL() << "decoded a bad file";
    } catch (const PictureError& error) {
        if (!c.message.empty()) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// Encodes a 20 × 20 picture as PNG in memory, giving a real image file that is not a JPEG.
Bytes PngBytes()
{
    const QImage picture = testing::MakePhotoLikePicture(20, 20);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return Bytes(png.begin(), png.end());
}

// Messages are compared whole, so a changed refusal text in the decoder breaks these rows.
INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, RefusesBadFiles,
    ::testing::Values(
        BadFileCase{"Empty", {}, "JPEG error #42"},
        BadFileCase{"PngRenamed", PngBytes(), "JPEG error #53"},
        BadFileCase{"Text", Bytes{'o', 'w', 'l', '\n'}, "JPEG error #53"},
        BadFileCase{"OnlyTheStartMarker", Bytes{0xFF, 0xD8}, ""},
        BadFileCase{"Cmyk", testing::MakeCmykJpeg(32, 32), "CMYK pictures are not supported"},
        // Crafted files that declare a huge picture are refused at their header.
        BadFileCase{"ProgressiveGreyClaims16384x16384",
                    testing::WithClaimedSize(testing::MakeJpeg(testing::MakePhotoLikePicture(16, 16),
                                                               {.progressive = true, .grey = true}),
                                             16384, 16384),
                    "Picture too large to show"},
        BadFileCase{"ProgressiveClaims16384x16000",
                    testing::WithClaimedSize(testing::MakeJpeg(testing::MakePhotoLikePicture(16, 16), {.progressive = true}),
                                             16384, 16000),
                    "Picture too large to show"},
        // Within the pixel cap, but far beyond what a file this small holds
        // (once 5.9 s and 1.17 GB before it was shown as a grey square).
        BadFileCase{"ProgressiveClaims14000x14000",
                    testing::WithClaimedSize(testing::MakeJpeg(testing::MakePhotoLikePicture(16, 16), {.progressive = true}),
                                             14000, 14000),
                    "Picture too large to show"},
        BadFileCase{"ProgressiveGreyClaims4000x4000",
                    testing::WithClaimedSize(testing::MakeJpeg(testing::MakePhotoLikePicture(16, 16),
                                                               {.progressive = true, .grey = true}),
                                             4000, 4000),
                    "Picture declares a size far beyond what its file holds"},
        BadFileCase{"ClaimsFourGigapixels",
                    testing::WithClaimedSize(testing::MakeJpeg(testing::MakePhotoLikePicture(16, 16)), 65000, 65000),
                    "Picture too large to show"}),
    [](const auto& row) { return std::string(row.param.name); });

// One scan per AC band: 64 scans, as many as any real photo has; with
// `refinements`, that many bands are sent in two halves (cjpeg takes 100 scans at most).
std::string BandScans(int refinements)
{
    // Each line names component 0, the band's first and last coefficient, and the two
    // successive-approximation bit positions; this first line is the DC scan.
    std::string script = "0: 0 0 0 0;\n";
    for (int band = 1; band <= 63; ++band)
        script += "0: " + std::to_string(band) + " " + std::to_string(band) + (band <= refinements ? " 0 1;\n" : " 0 0;\n");
    for (int band = 1; band <= refinements; ++band)
        script += "0: " + std::to_string(band) + " " + std::to_string(band) + " 1 0;\n";
    return script;
}

// The decoder's work is weighed by the blocks each scan visits: 64 full
// scans still show, 100 are refused before they are all read.
TEST(JpegDecoder, WeighsScansByTheBlocksTheyVisit)
{
    const QImage picture = testing::MakePhotoLikePicture(256, 256);
    // BandScans(0) gives 64 scans, which must still decode bit for bit.
    const Bytes real = testing::MakeJpeg(picture, {.grey = true, .scanScript = BandScans(0)});
    EXPECT_EQ(DifferingPixels(DecodeJpeg(View(real)), testing::DjpegReference(real)), 0);

    // BandScans(36) gives 100 scans over the same 256 × 256 grey picture, which must be refused
    // with the work message.
    const Bytes crafted = testing::MakeJpeg(picture, {.grey = true, .scanScript = BandScans(36)});
    try {
        DecodeJpeg(View(crafted), QSize(232, 232));
        FAIL() << "decoded 100 full scans";
    } catch (const PictureError& error) {
        EXPECT_STREQ(error.what(), "Picture needs too much work to decode");
    }
}

// A sparse file costs nothing on disk; read whole it would cost gigabytes.
TEST(JpegDecoder, RefusesAHugeFileUnread)
{
    pelnora::testing::TempFolder dir;
    const std::string huge = (dir / "huge.jpg").string();
    const Bytes jpeg = testing::MakeJpeg(testing::MakePhotoLikePicture(16, 16));
    testing::WriteFile(huge, jpeg);
    // 3ull << 30 is 3 GiB; the added length is zeros, sparse where the file system allows, so the
    // test costs little disk.
    std::filesystem::resize_file(huge, 3ull << 30);
    try {
        // Must be refused with the file-size message below.
        DecodeJpegFile(huge, QSize(232, 232));
        FAIL() << "decoded a 3 GB file";
    } catch (const PictureError& error) {
        EXPECT_STREQ(error.what(), "Picture file too large to show");
    }
}

TEST(JpegDecoder, ReadsAFileAsItDecodes)
{
    pelnora::testing::TempFolder dir;
    const std::string photo = (dir / "photo.jpg").string();
    const Bytes jpeg = testing::MakeJpeg(testing::MakePhotoLikePicture(300, 200), {.progressive = true});
    testing::WriteFile(photo, jpeg);
    JpegFacts facts;
    // Decoding from a path must equal djpeg on the same bytes, and facts report the file's own
    // size and format.
    EXPECT_EQ(DifferingPixels(DecodeJpegFile(photo, {}, &facts), testing::DjpegReference(jpeg)), 0);
    EXPECT_EQ(facts.size, QSize(300, 200));
    EXPECT_TRUE(facts.progressive);
    EXPECT_FALSE(facts.truncated);
    // A missing file raises PictureError like bad contents do.
    EXPECT_THROW(DecodeJpegFile((dir / "absent.jpg").string()), PictureError);
}

// Every real camera photo must still show (a progressive one up to the
// memory ceiling).
static_assert(JpegLimits::kMaxPixels >= 200'000'000);

// A flat picture compresses to almost nothing, and still shows.
TEST(JpegDecoder, AFlatProgressivePictureStillShows)
{
    // 3000 × 3000 is 9,000,000 pixels of a single colour.
    QImage flat(3000, 3000, QImage::Format_RGB32);
    flat.fill(qRgb(40, 160, 90));
    const Bytes jpeg = testing::MakeJpeg(flat, {.progressive = true});
    const QImage shown = DecodeJpeg(View(jpeg), QSize(232, 232));
    EXPECT_EQ(shown.size(), QSize(232, 232));
    // The colour must survive reduction and resampling within 2 of 160 on the green channel.
    EXPECT_LE(qAbs(qGreen(shown.pixel(100, 100)) - 160), 2);
}

// Corrupt data in the middle is shown as libjpeg makes it out, and told.
TEST(JpegDecoder, TellsOfCorruptData)
{
    Bytes jpeg = testing::MakeJpeg(testing::MakePhotoLikePicture(320, 320));
    // Zeroes the middle third of the bytes, keeping the file's start and end.
    std::fill(jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 3),
              jpeg.begin() + static_cast<std::ptrdiff_t>(2 * jpeg.size() / 3), 0);
    JpegFacts facts;
    const QImage shown = DecodeJpeg(View(jpeg), QSize(232, 232), &facts);
    // Damaged data still decodes to the target size rather than throwing.
    EXPECT_EQ(shown.size(), QSize(232, 232));
    EXPECT_TRUE(facts.corrupt);
    EXPECT_NE(facts.warningCode, 0);

    JpegFacts clean;
    // An undamaged file of the same kind leaves corrupt unset, so the flag is not simply always
    // on.
    DecodeJpeg(View(testing::MakeJpeg(testing::MakePhotoLikePicture(320, 320))), QSize(232, 232), &clean);
    EXPECT_FALSE(clean.corrupt);
}

}  // namespace
}  // namespace pelnora::platform
