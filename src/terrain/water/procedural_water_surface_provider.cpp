/*
 * Supplies ocean at any point while its profile exists and is enabled, and nothing otherwise. The
 * seed is used once, to shift where the noise is read, so the same seed and profile give the same
 * levels.
 */
#include "terrain/water/procedural_water_surface_provider.hpp"

#include "base/gradient_noise.hpp"
#include "terrain/generation/value_noise.hpp"

#include <algorithm>

namespace quarne::terrain {
namespace {

constexpr float SmallestScale = 0.000001f;
constexpr float OffsetRange = 8192;
constexpr std::uint32_t SecondAxisSalt = 0x9E3779B9;

// The salt changes the hash's input for the second axis, so that the two offsets are not simply
// equal.
engine::Vec2 OffsetFor(std::uint32_t seed) {
    return engine::Vec2(ValueNoise::Hash01(seed), ValueNoise::Hash01(seed ^ SecondAxisSalt)) * OffsetRange;
}

}  // namespace

ProceduralWaterSurfaceProvider::ProceduralWaterSurfaceProvider(engine::Asset<WaterProfile> source, std::int32_t seed)
    : profile(std::move(source)), noiseOffset(OffsetFor(static_cast<std::uint32_t>(seed))) {}

std::optional<WaterSurfaceSample> ProceduralWaterSurfaceProvider::TrySample(float worldX, float worldZ) const {
    if (!profile || !profile->Enabled)
        return std::nullopt;
    float level = profile->BaseLevel;
    if (profile->LevelMode == WaterLevelMode::Procedural && profile->LevelVariationAmplitude > 0) {
        const auto place =
            engine::Vec2(worldX, worldZ) * std::max(SmallestScale, profile->LevelVariationScale) + noiseOffset;
        // Noise from 0 to 1 is stretched to -1 to 1: 0.75 with an amplitude of 4 raises the level
        // by 2.
        level += (2 * base::GradientNoise(place.x, place.y) - 1) * profile->LevelVariationAmplitude;
    }
    return WaterSurfaceSample::Ocean(level);
}

}  // namespace quarne::terrain
