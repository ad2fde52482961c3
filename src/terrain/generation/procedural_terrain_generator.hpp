#pragma once

#include "engine/scene/task.hpp"
#include "terrain/generation/terrain_generation_snapshot.hpp"

#include <span>
#include <string_view>
#include <vector>

/// Heights for a world without an installed map: the same on every client for the same location, version and profile.
namespace quarne::terrain::ProceduralTerrainGenerator {

/// Square, row after row along Z, as shares of the location's vertical range.
using Heights = std::vector<float>;

/// A grid that a routine fills; its owner keeps it until the routine ends.
struct TargetGrid {
    std::span<float> Values;
    int Columns = 0;
};

std::int32_t StableSeed(std::string_view locationId, std::string_view version);
TerrainGenerationSnapshot CreateSnapshot(const content::GeoManifest& manifest, const ProceduralTerrainProfile& profile,
                                         std::int32_t seed);

/// These two may run on any thread, and raise `Cancelled` when asked to stop.
Heights GenerateChunkData(const TerrainGenerationSnapshot& snapshot, int resolution, float chunkWorldX,
                          float chunkWorldZ, float chunkSize, const std::stop_token& stop = {});
Heights GenerateRegionData(const TerrainGenerationSnapshot& snapshot, int resolution, float worldX, float worldZ,
                           float sizeX, float sizeZ, const std::stop_token& stop = {});

/// These two refuse bad arguments before any task starts.
engine::Task<Heights> GenerateChunkAsync(engine::TaskPool& pool, const TerrainGenerationSnapshot& snapshot,
                                         int resolution, float chunkWorldX, float chunkWorldZ, float chunkSize);
engine::Task<Heights> GenerateRegionAsync(engine::TaskPool& pool, const TerrainGenerationSnapshot& snapshot,
                                          int resolution, float worldX, float worldZ, float sizeX, float sizeZ);

/// Fills a grid of the whole map, sinking towards its edges, and then sets the height of the manifest's default spawn.
/// The manifest must outlive the routine.
engine::Routine Generate(TargetGrid target, content::GeoManifest& manifest, ProceduralTerrainProfile profile,
                         std::int32_t seed, int rowsPerFrame);
engine::Routine GenerateChunk(TargetGrid target, const content::GeoManifest& manifest,
                              const ProceduralTerrainProfile& profile, std::int32_t seed, float chunkWorldX,
                              float chunkWorldZ, float chunkSize, int rowsPerFrame);

/// In metres.
float SampleWorldHeight(const content::GeoManifest& manifest, const ProceduralTerrainProfile& profile,
                        std::int32_t seed, float worldX, float worldZ);

double EvaluateHeight01(const TerrainGenerationSnapshot& snapshot, double worldX, double worldZ, bool applyEdgeFalloff);
/// Levels the ground around the spawn point to `spawnBase`.
double ApplySpawnPlateau(const TerrainGenerationSnapshot& snapshot, double worldX, double worldZ, double value,
                         double spawnBase);

}  // namespace quarne::terrain::ProceduralTerrainGenerator
