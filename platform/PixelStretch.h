#pragma once

namespace pelnora::platform {

// The source pixel whose centre lies nearest the centre of target pixel
// `target` when `sourceSize` pixels are stretched onto `targetSize`:
// floor((target + 0.5) * sourceSize / targetSize), in exact integers.
inline int SampleIndex(int target, int targetSize, int sourceSize)
{
    return static_cast<int>((2 * static_cast<long long>(target) + 1) * sourceSize /
                            (2 * static_cast<long long>(targetSize)));
}

}  // namespace pelnora::platform
