#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

/// The few curves and noises that the land is shaped with.
namespace quarne::bake {

/// Metres east (x) and north (y) of the spawn point.
using Place = glm::vec2;

/// Eases from 0 at `from` to 1 at `to`, which may lie on either side.
inline float Ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

inline float Mix(float from, float to, float share) {
    return from + (to - from) * share;
}

/// A number in [0, 1) that depends on nothing but its arguments.
inline float Chance(int column, int row, std::uint32_t seed) {
    auto bits = static_cast<std::uint32_t>(column) * 0x8DA6B343u ^ static_cast<std::uint32_t>(row) * 0xD8163841u ^
                seed * 0x9E3779B9u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

/// Endless smooth noise from -1 to 1 whose largest features are about `Size` metres across. It is a plainer and far
/// cheaper kind than `base::GradientNoise`, because a world takes some hundred million samples of it.
struct LandNoise {
    std::uint32_t Seed = 0;
    float Size = 1;
    int Octaves = 1;

    float Rolling(Place place) const;
    /// From 0 to 1, with sharp crests and gullies.
    float Ridged(Place place) const;
};

}  // namespace quarne::bake
