/*
 * Builds, for each axis, a table of the source pixels and weights behind every target pixel, then
 * resamples a picture whose rows arrive one at a time. Begin builds both tables, the ring of
 * resampled rows and the target image. Each Row call resamples the incoming row across into a ring
 * slot, then emits every target row whose source rows have all arrived. When neither axis blends,
 * pixels are copied with no float arithmetic. Call Begin, then Row for y = 0, 1, 2 and so on in
 * order with none skipped, then Take.
 */
#include "platform/Resampler.h"

#include "platform/PixelStretch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pelnora::platform {

AxisTaps AxisTaps::Make(int sourceSize, int targetSize)
{
    AxisTaps taps;
    // Every table holds one entry per target pixel.
    const auto n = static_cast<std::size_t>(targetSize);
    taps.first.resize(n);
    taps.count.resize(n);
    taps.at.resize(n);
    // Records a target pixel's first source pixel, its tap count and the offset of its weights,
    // then appends the weights.
    auto add = [&taps](std::size_t i, int firstPixel, std::initializer_list<float> pixelWeights) {
        taps.first[i] = firstPixel;
        taps.count[i] = static_cast<int>(pixelWeights.size());
        taps.at[i] = taps.weights.size();
        taps.weights.insert(taps.weights.end(), pixelWeights);
    };

    // For example, 100 source pixels onto 103 take one nearest pixel each, at weight 1.
    if (std::abs(sourceSize - targetSize) <= kCrispSlack) {
        for (std::size_t i = 0; i < n; ++i)
            add(i, SampleIndex(static_cast<int>(i), targetSize, sourceSize), {1.0f});
    } else if (sourceSize > targetSize) {
        // Target pixel i covers source [i * s / t, (i + 1) * s / t).
        const double scale = static_cast<double>(sourceSize) / targetSize;
        // Area averaging. For 10 source pixels onto 4, the scale is 2.5. Target 0 covers 0..2.5
        // and takes pixels 0, 1 and 2 at weights 0.4, 0.4 and 0.2. Target 1 covers 2.5..5 and
        // takes pixels 2, 3 and 4 at 0.2, 0.4 and 0.4.
        for (std::size_t i = 0; i < n; ++i) {
            const double from = static_cast<double>(i) * scale;
            // The clamp keeps floating-point rounding from reaching past the last source pixel.
            const double to = std::min(static_cast<double>(i + 1) * scale, static_cast<double>(sourceSize));
            const int first = static_cast<int>(from);
            const int last = std::min(static_cast<int>(std::ceil(to)) - 1, sourceSize - 1);
            taps.first[i] = first;
            taps.count[i] = last - first + 1;
            taps.at[i] = taps.weights.size();
            for (int j = first; j <= last; ++j) {
                const double covered = std::min<double>(j + 1, to) - std::max<double>(j, from);
                taps.weights.push_back(static_cast<float>(covered / (to - from)));
            }
        }
    } else {
        const double scale = static_cast<double>(sourceSize) / targetSize;
        for (std::size_t i = 0; i < n; ++i) {
            // Maps the target pixel's centre into source coordinates measured between pixel
            // centres, clamped so that the edges hold. For 2 source pixels onto 10, target 5 gives
            // 0.6, so weights 0.4 and 0.6 on pixels 0 and 1. Target 0 clamps to 0 and target 9 to
            // 1, and each takes one pixel.
            const double centre = std::clamp((static_cast<double>(i) + 0.5) * scale - 0.5, 0.0,
                                             static_cast<double>(sourceSize - 1));
            const int left = static_cast<int>(centre);
            const auto share = static_cast<float>(centre - left);
            // The second tap is added only when it exists and has weight, so edge pixels keep a
            // count of 1.
            if (left + 1 < sourceSize && share > 0.0f)
                add(i, left, {1.0f - share, share});
            else
                add(i, left, {1.0f});
        }
    }
    // The largest count sets the number of source rows the ring must hold.
    for (const int c : taps.count)
        taps.maxCount = std::max(taps.maxCount, c);
    return taps;
}

bool StreamResampler::Begin(int sourceWidth, int sourceHeight, int bytesPerPixel, QSize target)
{
    bytesPerPixel_ = bytesPerPixel;
    // 4-byte pixels keep only their red, green and blue channels.
    const int channels = bytesPerPixel == 1 ? 1 : 3;
    columns_ = AxisTaps::Make(sourceWidth, target.width());
    rows_ = AxisTaps::Make(sourceHeight, target.height());
    ringRowSize_ = static_cast<std::size_t>(target.width()) * static_cast<std::size_t>(channels);
    // The ring holds one float row per vertical tap, and at least one row.
    ring_.assign(ringRowSize_ * static_cast<std::size_t>(std::max(rows_.maxCount, 1)), 0.0f);
    nextTargetRow_ = 0;
    image_ = QImage(target, QImage::Format_RGB32);
    // A null target image is reported as failure.
    return !image_.isNull();
}

namespace {

std::uint8_t ToByte(float value)
{
    // Weights sum to 1, so the value lies in 0..255 but for rounding error.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

// Source pixels: one grey byte, or four bytes that read as a QRgb.
template <int Bytes>
struct Pixel;

template <>
struct Pixel<1> {
    static constexpr int kChannels = 1;
    static void Channels(const std::uint8_t* from, float* to) { to[0] = from[0]; }
    // A grey byte is repeated into all three channels.
    static QRgb Pack(const std::uint8_t* from) { return qRgb(from[0], from[0], from[0]); }
};

template <>
struct Pixel<4> {
    static constexpr int kChannels = 3;
    static QRgb Read(const std::uint8_t* from)
    {
        QRgb value;
        // memcpy reads the four bytes without needing them aligned as a QRgb.
        std::memcpy(&value, from, sizeof value);
        return value;
    }
    static void Channels(const std::uint8_t* from, float* to)
    {
        const QRgb value = Read(from);
        to[0] = static_cast<float>(qRed(value));
        to[1] = static_cast<float>(qGreen(value));
        to[2] = static_cast<float>(qBlue(value));
    }
    // Forcing the alpha byte to 0xFF gives the opaque pixel that RGB32 requires.
    static QRgb Pack(const std::uint8_t* from) { return Read(from) | 0xFF000000u; }
};

// Sums held in registers: an array indexed in the loop would go through
// memory on every tap and cost several times the arithmetic.
struct Sums {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

// For each target column, sums its consecutive source pixels times their weights and writes
// kChannels floats to the ring row.
template <int Bytes>
void ResampleAcross(const AxisTaps& columns, const std::uint8_t* pixels, float* to)
{
    constexpr int kChannels = Pixel<Bytes>::kChannels;
    const std::size_t width = columns.first.size();
    const int* first = columns.first.data();
    const int* count = columns.count.data();
    const std::size_t* at = columns.at.data();
    const float* weights = columns.weights.data();
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* from = pixels + static_cast<std::size_t>(first[x]) * Bytes;
        const float* weight = weights + at[x];
        Sums sum;
        for (int tap = 0; tap < count[x]; ++tap, from += Bytes) {
            float channel[kChannels];
            Pixel<Bytes>::Channels(from, channel);
            sum.a += weight[tap] * channel[0];
            if constexpr (kChannels == 3) {
                sum.b += weight[tap] * channel[1];
                sum.c += weight[tap] * channel[2];
            }
        }
        float* out = to + x * kChannels;
        out[0] = sum.a;
        if constexpr (kChannels == 3) {
            out[1] = sum.b;
            out[2] = sum.c;
        }
    }
}

// Combines, at each column, the ring rows of one target row's taps with their vertical weights,
// and rounds the result to an opaque pixel.
template <int Channels>
void ResampleDown(const float* const* sources, const float* weights, int count, int width, QRgb* out)
{
    for (int x = 0; x < width; ++x) {
        const std::size_t i = static_cast<std::size_t>(x) * Channels;
        Sums sum;
        for (int tap = 0; tap < count; ++tap) {
            const float* from = sources[tap] + i;
            sum.a += weights[tap] * from[0];
            if constexpr (Channels == 3) {
                sum.b += weights[tap] * from[1];
                sum.c += weights[tap] * from[2];
            }
        }
        if constexpr (Channels == 1) {
            const int grey = ToByte(sum.a);
            out[x] = qRgb(grey, grey, grey);
        } else {
            out[x] = qRgb(ToByte(sum.a), ToByte(sum.b), ToByte(sum.c));
        }
    }
}

template <int Bytes>
void CopyPixels(const std::uint8_t* pixels, const int* columns, int width, QRgb* out)
{
    for (int x = 0; x < width; ++x)
        out[x] = Pixel<Bytes>::Pack(pixels + static_cast<std::ptrdiff_t>(columns[x]) * Bytes);
}

}  // namespace

void StreamResampler::Row(int y, const std::uint8_t* pixels)
{
    // Neither axis blends, so the ring is not used at all.
    if (columns_.maxCount == 1 && rows_.maxCount == 1) {
        CopyNearest(y, pixels);
        return;
    }
    // Overwriting the slot of row y - maxCount does no harm: first rows never decrease, so every
    // target row still waiting starts after that row.
    float* to = ring_.data() + ringRowSize_ * static_cast<std::size_t>(y % rows_.maxCount);
    if (bytesPerPixel_ == 1)
        ResampleAcross<1>(columns_, pixels, to);
    else
        ResampleAcross<4>(columns_, pixels, to);
    EmitReadyRows(y);
}

void StreamResampler::CopyNearest(int y, const std::uint8_t* pixels)
{
    // Whole pixels only: no arithmetic, straight into the target rows.
    const int width = image_.width();
    const int* columns = columns_.first.data();
    // When enlarging, several target rows may take this source row, and all of them are written
    // now; a source row that no target row takes writes nothing.
    while (nextTargetRow_ < image_.height() && rows_.first[static_cast<std::size_t>(nextTargetRow_)] == y) {
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(nextTargetRow_));
        if (bytesPerPixel_ == 1)
            CopyPixels<1>(pixels, columns, width, out);
        else
            CopyPixels<4>(pixels, columns, width, out);
        ++nextTargetRow_;
    }
}

void StreamResampler::EmitReadyRows(int lastArrived)
{
    // The pointer list is a member, so it is reused rather than allocated for every row.
    std::vector<const float*>& sources = sources_;
    while (nextTargetRow_ < image_.height()) {
        const auto row = static_cast<std::size_t>(nextTargetRow_);
        const int count = rows_.count[row];
        // A target row waits until its last source row has arrived.
        if (rows_.first[row] + count - 1 > lastArrived)
            return;
        sources.resize(static_cast<std::size_t>(count));
        for (int tap = 0; tap < count; ++tap) {
            // Uses the same slot numbering as Row, source row modulo maxCount.
            const auto slot = static_cast<std::size_t>((rows_.first[row] + tap) % rows_.maxCount);
            sources[static_cast<std::size_t>(tap)] = ring_.data() + ringRowSize_ * slot;
        }
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(nextTargetRow_));
        const float* weights = rows_.weights.data() + rows_.at[row];
        if (bytesPerPixel_ == 1)
            ResampleDown<1>(sources.data(), weights, count, image_.width(), out);
        else
            ResampleDown<3>(sources.data(), weights, count, image_.width(), out);
        ++nextTargetRow_;
    }
}

QImage StreamResampler::Take()
{
    // Rows that never came (the data ended early) stay black.
    for (int y = nextTargetRow_; y < image_.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image_.scanLine(y)), image_.width(), qRgb(0, 0, 0));
    // Marks every row as done before the image is moved out.
    nextTargetRow_ = image_.height();
    return std::move(image_);
}

}  // namespace pelnora::platform
