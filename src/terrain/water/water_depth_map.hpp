#pragma once

#include "engine/render/texture.hpp"

#include <functional>

/// The texture that tells Shaders/Water.glsl how deep the water of one chunk is: finely round the waterline in red,
/// coarsely in green. Its first and last texels lie on the chunk's borders. It may be painted on any thread.
namespace quarne::terrain::WaterDepthMap {

inline constexpr int Resolution = 129;
/// In metres: red spans this much either side of the waterline.
inline constexpr float ShoreRange = 2;
/// In metres: green ends here.
inline constexpr float DeepRange = 12;
inline constexpr float Dry = -ShoreRange;

/// Depths are metres, and negative on the bank, so that the waterline falls between texels where it should.
engine::Asset<engine::Texture> Paint(const std::function<float(int x, int z)>& depthAt);

}  // namespace quarne::terrain::WaterDepthMap
