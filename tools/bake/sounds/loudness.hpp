/*
 * Scales samples so that the largest swing, up or down, meets the peak; at least one sample must
 * not be zero.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarne::bake {

inline std::vector<float> ScaledToPeak(std::vector<float> samples, float peak) {
    const float loudest = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    for (auto& sample : samples)
        sample *= peak / loudest;
    return samples;
}

}  // namespace quarne::bake
