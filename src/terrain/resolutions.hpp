#pragma once

#include <algorithm>
#include <bit>

namespace quarne::terrain {

inline constexpr int MinHeightmapResolution = 33;
inline constexpr int MinAlphamapResolution = 16;

/// For a value from 1 to 2^30. A tie goes up.
constexpr int NearestPowerOfTwo(int value) {
    const auto above = static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
    const int below = above / 2;
    return value - below < above - value ? below : above;
}

/// The nearest 2^k + 1 from `MinHeightmapResolution` to `highest`.
constexpr int NearestHeightmapResolution(int requested, int highest) {
    return NearestPowerOfTwo(std::clamp(requested, MinHeightmapResolution, highest) - 1) + 1;
}

}  // namespace quarne::terrain
