/*
 * Paints a square texture by asking a callback for the depth at every texel and storing it at two
 * scales.
 */
#include "terrain/water/water_depth_map.hpp"

namespace quarne::terrain::WaterDepthMap {

engine::Asset<engine::Texture> Paint(const std::function<float(int x, int z)>& depthAt) {
    auto image = engine::Image::Filled(engine::Int2(Resolution));
    for (int z = 0; z < Resolution; ++z) {
        for (int x = 0; x < Resolution; ++x) {
            const float depth = depthAt(x, z);
            // A depth of 0 gives red 0.5 and green 0; at 1 m red is 0.75 and green 1/12.
            image.At(x, z) = engine::ToPixel(
                {engine::InverseLerp(-ShoreRange, ShoreRange, depth), engine::InverseLerp(0, DeepRange, depth), 0, 1});
        }
    }
    return std::make_shared<engine::Texture>("WaterDepth", std::move(image));
}

}  // namespace quarne::terrain::WaterDepthMap
