#pragma once

#include "terrain/water/water_profile.hpp"
#include "terrain/water/water_surface_provider.hpp"

namespace quarne::terrain {

/// Water everywhere, at a level that may drift with seeded noise. It reads the profile anew for every sample.
class ProceduralWaterSurfaceProvider final : public IWaterSurfaceProvider {
public:
    ProceduralWaterSurfaceProvider(engine::Asset<WaterProfile> source, std::int32_t seed);

    std::optional<WaterSurfaceSample> TrySample(float worldX, float worldZ) const override;

private:
    engine::Asset<WaterProfile> profile;
    engine::Vec2 noiseOffset;
};

}  // namespace quarne::terrain
