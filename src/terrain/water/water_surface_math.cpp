/*
 * The waves are added to a still base level, which comes from the provider when it has a sample
 * and from the definition otherwise. Depth is that same height less the point's own, so the two
 * agree.
 */
#include "terrain/water/water_surface_math.hpp"

#include <algorithm>

namespace quarne::terrain::WaterSurfaceMath {

float SampleHeight(const WaterDefinitionSnapshot& definition, const IWaterSurfaceProvider* surfaceProvider,
                   engine::Vec3 worldPosition, double time) {
    if (!definition.Enabled)
        return NoSurface;
    const auto sample = surfaceProvider ? surfaceProvider->TrySample(worldPosition.x, worldPosition.z) : std::nullopt;
    if (sample && !sample->HasWater)
        return NoSurface;

    float height = sample ? sample->BaseLevel : definition.BaseLevel;
    for (const auto& wave : definition.Waves)
        height += wave.HeightAt({worldPosition.x, worldPosition.z}, time);
    return height;
}

float SampleDepth(const WaterDefinitionSnapshot& definition, const IWaterSurfaceProvider* surfaceProvider,
                  engine::Vec3 worldPosition, double time) {
    // Negative infinity less a finite height is still negative infinity, so a place without water
    // ends at 0 with no check of its own.
    return std::max(SampleHeight(definition, surfaceProvider, worldPosition, time) - worldPosition.y, 0.0f);
}

}  // namespace quarne::terrain::WaterSurfaceMath
