#pragma once

#include <vector>

namespace quarne::bake {

inline constexpr int WindSampleRate = 22050;

/// A breeze with slow gusts, whose end runs on into its start.
std::vector<float> BlowWind();

}  // namespace quarne::bake
