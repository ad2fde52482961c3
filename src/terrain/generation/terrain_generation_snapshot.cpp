/*
 * Turns a manifest and a profile into the plain numbers that generation runs on. Gaps in the
 * manifest are filled and the profile's values limited once, here, so that the code run for each
 * sample needs few checks. The result keeps no reference to either source.
 */
#include "terrain/generation/terrain_generation_snapshot.hpp"

#include "content/geodata/geo_manifest.hpp"
#include "terrain/generation/value_noise.hpp"

#include <algorithm>

namespace quarne::terrain {
namespace {

constexpr float SmallestScale = 0.00001f;
constexpr float SmallestLacunarity = 1.01f;
constexpr float DefaultHeightRange = 100;

float ElementOr(const std::vector<float>& values, std::size_t index, float fallback) {
    return index < values.size() ? values[index] : fallback;
}

}  // namespace

TerrainGenerationSnapshot::TerrainGenerationSnapshot(const content::GeoManifest& manifest,
                                                     const ProceduralTerrainProfile& profile, std::int32_t seed) {
    OriginX = ElementOr(manifest.Origin, 0, 0);
    OriginZ = ElementOr(manifest.Origin, 1, 0);
    // At least 1 m, because the edge fall-off divides by both sizes.
    WorldWidth = std::max(1.0f, ElementOr(manifest.SizeMeters, 0, 1));
    WorldNorth = std::max(1.0f, ElementOr(manifest.SizeMeters, 1, 1));
    MinHeight = ElementOr(manifest.HeightRange, 0, 0);
    // Without an upper bound the range is 100 m: a minimum of 20 gives a maximum of 120.
    MaxHeight = ElementOr(manifest.HeightRange, 1, MinHeight + DefaultHeightRange);

    HasSpawn = manifest.DefaultSpawn.has_value();
    // Without a spawn the middle of the map stands in. The manifest's Y is the map's Z.
    SpawnX = HasSpawn ? manifest.DefaultSpawn->X : OriginX + WorldWidth * 0.5f;
    SpawnZ = HasSpawn ? manifest.DefaultSpawn->Y : OriginZ + WorldNorth * 0.5f;

    ContinentScale = std::max(SmallestScale, profile.continentScale);
    HillScale = std::max(SmallestScale, profile.hillScale);
    DetailScale = std::max(SmallestScale, profile.detailScale);
    DomainWarpMeters = std::max(0.0f, profile.domainWarpMeters);
    Octaves = std::clamp(profile.octaves, 1, ValueNoise::MaxOctaves);
    Persistence = std::clamp(profile.persistence, 0.0f, 1.0f);
    // Above 1, so that each octave is finer than the one before.
    Lacunarity = std::max(SmallestLacunarity, profile.lacunarity);
    MountainAmount = std::clamp(profile.mountainAmount, 0.0f, 1.0f);
    TerraceAmount = std::clamp(profile.terraceAmount, 0.0f, 1.0f);
    SpawnPlateauRadius = std::max(0.0f, profile.spawnPlateauRadius);
    // Never inside the plateau, so the blend cannot run backwards.
    SpawnBlendRadius = std::max(SpawnPlateauRadius, profile.spawnBlendRadius);
    EdgeFalloff = std::clamp(profile.edgeFalloff, 0.0f, 1.0f);
    Seed = seed;
}

float TerrainGenerationSnapshot::ToMeters(float normalizedHeight) const {
    // A flat or reversed range counts as 1 m: from 50 to 50, a value of 0.5 gives 50.5.
    return MinHeight + std::max(1.0f, MaxHeight - MinHeight) * normalizedHeight;
}

}  // namespace quarne::terrain
