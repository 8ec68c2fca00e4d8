#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace pelnora::platform {

// How one axis of `sourceSize` pixels maps onto `targetSize` pixels: for each
// target pixel, the source pixels it takes and their weights (summing to 1).
// Reducing averages the source area a target pixel covers; enlarging blends
// the two nearest source pixels (bilinear, edges held); sizes within a few
// pixels of each other take the nearest pixel, so a picture drawn at nearly
// its own size stays crisp.
struct AxisTaps {
    std::vector<int> first;        // first source pixel of each target pixel
    std::vector<int> count;        // how many source pixels it takes
    std::vector<std::size_t> at;   // where its weights start in `weights`
    std::vector<float> weights;
    int maxCount = 0;

    static AxisTaps Make(int sourceSize, int targetSize);
};

// At most this many pixels apart, an axis takes the nearest pixel.
inline constexpr int kCrispSlack = 4;

// Resamples a picture whose rows arrive one at a time, top to bottom, holding
// only the target and the few source rows a target row needs.
class StreamResampler final {
public:
    // False when memory for the target runs out.
    bool Begin(int sourceWidth, int sourceHeight, int bytesPerPixel, QSize target);
    // Row `y` of the source: 1 byte a pixel for grey, or 4 that read as a
    // QRgb (libjpeg writes them so, and they are copied as they are).
    void Row(int y, const std::uint8_t* pixels);
    QImage Take();

private:
    void EmitReadyRows(int lastArrived);
    void CopyNearest(int y, const std::uint8_t* pixels);

    AxisTaps columns_;
    AxisTaps rows_;
    int bytesPerPixel_ = 4;
    int nextTargetRow_ = 0;
    // Source rows already resampled across, a ring of rows_.maxCount rows.
    std::vector<float> ring_;
    std::size_t ringRowSize_ = 0;
    std::vector<const float*> sources_;
    QImage image_;
};

}  // namespace pelnora::platform
