#pragma once

#include "terrain/water/water_surface_provider.hpp"

namespace quarne::content {
class NativeInstalledMap;
}

namespace quarne::engine {
class Engine;
}

namespace quarne::terrain {

/// The water of the installed map. Wherever the map has none, or cannot be read, the ground is dry however low it lies.
class NativeMapWaterSurfaceProvider final : public IWaterGridSurfaceProvider, public IWaterDepthProvider {
public:
    explicit NativeMapWaterSurfaceProvider(engine::Engine& engine);

    std::optional<WaterSurfaceSample> TrySample(float worldX, float worldZ) const override;
    std::vector<WaterSurfaceSample> TrySampleGrid(float originX, float originZ, float stepX, float stepZ, int width,
                                                  int height) const override;
    engine::Task<engine::Asset<engine::Texture>> BuildDepthMapAsync(engine::Vec2 corner, float size) const override;

private:
    const content::NativeInstalledMap& map;
    engine::TaskPool& tasks;
};

}  // namespace quarne::terrain
