#pragma once

#include "terrain/water/water_definition.hpp"
#include "terrain/water/water_surface_provider.hpp"

#include <limits>

/// The surface with its waves. The provider may be null, and time is in scaled seconds.
namespace quarne::terrain::WaterSurfaceMath {

inline constexpr float NoSurface = -std::numeric_limits<float>::infinity();

/// `NoSurface` over dry ground and when the water is switched off.
float SampleHeight(const WaterDefinitionSnapshot& definition, const IWaterSurfaceProvider* surfaceProvider,
                   engine::Vec3 worldPosition, double time);

/// How far the point lies under the surface, or 0.
float SampleDepth(const WaterDefinitionSnapshot& definition, const IWaterSurfaceProvider* surfaceProvider,
                  engine::Vec3 worldPosition, double time);

}  // namespace quarne::terrain::WaterSurfaceMath
