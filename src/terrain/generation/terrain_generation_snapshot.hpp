#pragma once

#include "terrain/generation/procedural_terrain_profile.hpp"

#include <cstdint>

namespace quarne::content {
struct GeoManifest;
}

namespace quarne::terrain {

/// All that generating needs, within sound limits. Each job gets a copy, so that jobs share nothing.
struct TerrainGenerationSnapshot {
    TerrainGenerationSnapshot(const content::GeoManifest& manifest, const ProceduralTerrainProfile& profile,
                              std::int32_t seed);

    /// Turns a grid's value into metres.
    float ToMeters(float normalizedHeight) const;

    float OriginX, OriginZ;
    float WorldWidth, WorldNorth;
    float MinHeight, MaxHeight;
    bool HasSpawn;
    float SpawnX, SpawnZ;
    float ContinentScale, HillScale, DetailScale;
    float DomainWarpMeters;
    int Octaves;
    float Persistence, Lacunarity;
    float MountainAmount, TerraceAmount;
    float SpawnPlateauRadius, SpawnBlendRadius;
    float EdgeFalloff;
    std::int32_t Seed;
};

}  // namespace quarne::terrain
