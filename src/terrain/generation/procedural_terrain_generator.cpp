/*
 * Computes terrain heights from a seed and a profile: noise relief, then terraces, then an
 * optional sinking towards the map's border, and last a level plateau around the spawn point.
 * Field joins these steps into one value per position, and single samples, chunks, regions and the
 * whole map all go through it. Grids are filled in one go, on a task pool if wanted, or by
 * routines that spread the rows over frames. Of these, only the routine for the whole map sinks
 * the edges.
 */
#include "terrain/generation/procedural_terrain_generator.hpp"

#include "base/text.hpp"
#include "content/geodata/geo_manifest.hpp"
#include "terrain/generation/value_noise.hpp"

#include <algorithm>
#include <cmath>

namespace quarne::terrain::ProceduralTerrainGenerator {
namespace {

using namespace ValueNoise;

constexpr double TerraceSteps = 22;
constexpr double BorderHeight = 0.08;

struct Area {
    double X, Z, SizeX, SizeZ;
};

/// The finished field: noise, with the plateau around the spawn point.
struct Field {
    // The spawn's height is taken with the edge fall-off on, whatever the field itself uses, so
    // chunks and the whole map level the plateau to the same height.
    Field(const TerrainGenerationSnapshot& snapshot, bool applyEdgeFalloff)
        : Snapshot(snapshot), SinksAtEdges(applyEdgeFalloff),
          SpawnBase(EvaluateHeight01(snapshot, snapshot.SpawnX, snapshot.SpawnZ, true)) {}

    float At(double x, double z) const {
        const double value =
            ApplySpawnPlateau(Snapshot, x, z, EvaluateHeight01(Snapshot, x, z, SinksAtEdges), SpawnBase);
        // NaN would slip through Clamp01, as both of its comparisons are false for it, so it is
        // caught here and becomes middle height.
        return std::isfinite(value) ? static_cast<float>(Clamp01(value)) : 0.5f;
    }

    // The first and last samples lie on the area's borders, so areas that touch sample the same
    // line there: 5 columns over 100 m stand 25 m apart. It divides by one less than the rows and
    // columns, so callers first make sure of two of each.
    void FillRow(TargetGrid grid, int row, const Area& area) const {
        const auto rows = grid.Values.size() / grid.Columns;
        const double z = row / double(rows - 1) * area.SizeZ + area.Z;
        const auto cells = grid.Values.subspan(static_cast<std::size_t>(row) * grid.Columns, grid.Columns);
        for (int column = 0; column < grid.Columns; ++column)
            cells[column] = At(column / double(grid.Columns - 1) * area.SizeX + area.X, z);
    }

    TerrainGenerationSnapshot Snapshot;
    bool SinksAtEdges;
    double SpawnBase;
};

void Require(bool holds, std::string_view parameter) {
    if (!holds)
        throw base::ArgumentOutOfRange(parameter);
}

// The field and the area are taken by value because the routine runs on after the call that made
// it, when the caller's temporaries are gone.
engine::Routine FillOverFrames(TargetGrid target, Field field, Area area, int rowsPerFrame) {
    Require(target.Columns >= 2 && std::ssize(target.Values) >= 2 * std::ptrdiff_t(target.Columns), "target");
    for (int row = 0; row < std::ssize(target.Values) / target.Columns; ++row) {
        field.FillRow(target, row, area);
        // With 4 rows a frame it pauses after rows 0, 4 and 8, so the first share is a single row.
        // Zero or less counts as 1.
        if (row % std::max(1, rowsPerFrame) == 0)
            co_await engine::NextFrame();
    }
}

/// Continents, hills with ridges and detail over a warped plane. The position is relative to the origin.
double Relief(const TerrainGenerationSnapshot& snapshot, double x, double z) {
    const auto seed = static_cast<std::uint32_t>(snapshot.Seed);
    const auto offset = SeedOffset(seed);
    // Both warp coordinates are fixed before x moves, so the shift along x does not feed into the
    // shift along z. Noise less 0.5 lies within half a unit of zero, so a warp of 115 m moves a
    // point by at most 57.5 m on each axis.
    const double warpX = (x * snapshot.HillScale) * 0.55;
    const double warpZ = (z * snapshot.HillScale) * 0.55;
    x += (Noise2D(warpX + offset.X, warpZ + offset.Z, seed + 17) - 0.5) * snapshot.DomainWarpMeters;
    z += (Noise2D(warpX + (offset.X + 311.7), warpZ + (offset.Z - 173.2), seed + 37) - 0.5) * snapshot.DomainWarpMeters;

    const double continent = Fractal(x, z, snapshot.ContinentScale, 3, 0.55, 2.0, seed + 101);
    const double hills =
        Fractal(x, z, snapshot.HillScale, snapshot.Octaves, snapshot.Persistence, snapshot.Lacunarity, seed + 211);
    const double detail = Fractal(x, z, snapshot.DetailScale, 3, 0.45, 2.15, seed + 307);
    // Highest, at 1, where hills is 0.5, and 0 where hills is 0 or 1. Hills of 0.75 give 0.5,
    // which squaring below cuts to 0.25, so the crests come out narrow.
    const double ridge = 1 - std::abs(hills + hills - 1);
    return Smooth(
        Clamp01(continent * 0.38 + hills * 0.42 + detail * 0.1 + ridge * ridge * snapshot.MountainAmount * 0.28));
}

/// 0 on the map's border, 1 from the fall-off's width inwards.
double Inwardness(const TerrainGenerationSnapshot& snapshot, double x, double z) {
    // In a map 1000 m wide, a point 30 m from the nearest side is 0.03 of the width inside, and a
    // fall-off of 0.06 makes that 0.5. Outside the map the share is negative and clamps to 0. The
    // caller makes sure that the fall-off is not 0.
    const double acrossX = std::min(x, snapshot.WorldWidth - x) / snapshot.WorldWidth;
    const double acrossZ = std::min(z, snapshot.WorldNorth - z) / snapshot.WorldNorth;
    return Clamp01(std::min(acrossX, acrossZ) / snapshot.EdgeFalloff);
}

}  // namespace

// The separator keeps apart pairs that would otherwise run together, such as "a1" with "2" and "a"
// with "12".
std::int32_t StableSeed(std::string_view locationId, std::string_view version) {
    // FNV-1a over UTF-16 code units.
    std::uint32_t hash = 0x811C9DC5;
    const auto add = [&](std::uint32_t unit) { hash = (hash ^ unit) * 16777619; };
    for (const char32_t character : base::ToUtf32(std::string(locationId).append("|").append(version))) {
        // A character beyond 0xFFFF counts as its two surrogates: 0x1F600 adds 0xD83D and then
        // 0xDE00.
        if (character > 0xFFFF)
            add(0xD800 + ((character - 0x10000) >> 10));
        add(character > 0xFFFF ? 0xDC00 + (character & 0x3FF) : character);
    }
    return static_cast<std::int32_t>(hash);
}

TerrainGenerationSnapshot CreateSnapshot(const content::GeoManifest& manifest, const ProceduralTerrainProfile& profile,
                                         std::int32_t seed) {
    return {manifest, profile, seed};
}

double EvaluateHeight01(const TerrainGenerationSnapshot& snapshot, double worldX, double worldZ,
                        bool applyEdgeFalloff) {
    const double x = worldX - snapshot.OriginX;
    const double z = worldZ - snapshot.OriginZ;
    double height = Relief(snapshot, x, z);
    // At an amount of 0.1, a height of 0.52 moves a tenth of the way to step 11 of 22, which is
    // 0.5, and becomes 0.518. Terracing comes before the fall-off, so the slope down to the border
    // is not cut into steps.
    if (snapshot.TerraceAmount > 0)
        height = Lerp(height, std::nearbyint(height * TerraceSteps) / TerraceSteps, snapshot.TerraceAmount);
    if (applyEdgeFalloff && snapshot.EdgeFalloff > 0)
        height = Lerp(BorderHeight, height, Smooth(Inwardness(snapshot, x, z)));
    return Clamp01(height);
}

double ApplySpawnPlateau(const TerrainGenerationSnapshot& snapshot, double worldX, double worldZ, double value,
                         double spawnBase) {
    const double east = worldX - snapshot.SpawnX;
    const double north = worldZ - snapshot.SpawnZ;
    const double distance = std::sqrt(east * east + north * north);
    if (distance >= snapshot.SpawnBlendRadius)
        return value;
    // With radii of 34 and 68, a point 51 m away is halfway and gets the mean of both heights. If
    // the radii are equal, InverseLerp gives 0 and the plateau ends in a sharp step.
    return Lerp(spawnBase, value,
                Smooth(InverseLerp(snapshot.SpawnPlateauRadius, snapshot.SpawnBlendRadius, distance)));
}

Heights GenerateChunkData(const TerrainGenerationSnapshot& snapshot, int resolution, float chunkWorldX,
                          float chunkWorldZ, float chunkSize, const std::stop_token& stop) {
    return GenerateRegionData(snapshot, resolution, chunkWorldX, chunkWorldZ, chunkSize, chunkSize, stop);
}

Heights GenerateRegionData(const TerrainGenerationSnapshot& snapshot, int resolution, float worldX, float worldZ,
                           float sizeX, float sizeZ, const std::stop_token& stop) {
    Require(resolution >= 2, "resolution");
    const Field field(snapshot, /*applyEdgeFalloff=*/false);
    Heights heights(static_cast<std::size_t>(resolution) * resolution);
    for (int row = 0; row < resolution; ++row) {
        // Asked once a row, so a stop takes effect before the next row and no partly filled grid
        // is returned.
        engine::ThrowIfCancelled(stop);
        field.FillRow({heights, resolution}, row, {worldX, worldZ, sizeX, sizeZ});
    }
    return heights;
}

engine::Task<Heights> GenerateChunkAsync(engine::TaskPool& pool, const TerrainGenerationSnapshot& snapshot,
                                         int resolution, float chunkWorldX, float chunkWorldZ, float chunkSize) {
    Require(resolution >= 2, "resolution");
    // Checked here as well so that the error names this function's own parameter and not sizeX.
    Require(chunkSize > 0, "chunkSize");
    return GenerateRegionAsync(pool, snapshot, resolution, chunkWorldX, chunkWorldZ, chunkSize, chunkSize);
}

engine::Task<Heights> GenerateRegionAsync(engine::TaskPool& pool, const TerrainGenerationSnapshot& snapshot,
                                          int resolution, float worldX, float worldZ, float sizeX, float sizeZ) {
    Require(resolution >= 2, "resolution");
    Require(sizeX > 0, "sizeX");
    Require(sizeZ > 0, "sizeZ");
    // The capture copies the snapshot, so the caller's may be gone by the time the task runs.
    return pool.Run([=](const std::stop_token& stop) {
        return GenerateRegionData(snapshot, resolution, worldX, worldZ, sizeX, sizeZ, stop);
    });
}

engine::Routine Generate(TargetGrid target, content::GeoManifest& manifest, ProceduralTerrainProfile profile,
                         std::int32_t seed, int rowsPerFrame) {
    const Field field({manifest, profile, seed}, /*applyEdgeFalloff=*/true);
    const auto& map = field.Snapshot;
    co_await FillOverFrames(target, field, {map.OriginX, map.OriginZ, map.WorldWidth, map.WorldNorth}, rowsPerFrame);
    // In the manifest Z is the height and Y points north. SpawnBase is the height to which the
    // plateau was levelled, so the spawn matches the finished grid.
    if (manifest.DefaultSpawn)
        manifest.DefaultSpawn->Z = map.ToMeters(static_cast<float>(field.SpawnBase));
}

// This is a plain function that returns another's routine. The snapshot is made during the call,
// so the manifest and the profile need not outlive it.
engine::Routine GenerateChunk(TargetGrid target, const content::GeoManifest& manifest,
                              const ProceduralTerrainProfile& profile, std::int32_t seed, float chunkWorldX,
                              float chunkWorldZ, float chunkSize, int rowsPerFrame) {
    return FillOverFrames(target, Field({manifest, profile, seed}, /*applyEdgeFalloff=*/false),
                          {chunkWorldX, chunkWorldZ, chunkSize, chunkSize}, rowsPerFrame);
}

// Leaves out the edge fall-off, as chunks and regions do. Each call builds a snapshot and
// evaluates the spawn's height too, so many points cost less as one region.
float SampleWorldHeight(const content::GeoManifest& manifest, const ProceduralTerrainProfile& profile,
                        std::int32_t seed, float worldX, float worldZ) {
    const Field field({manifest, profile, seed}, /*applyEdgeFalloff=*/false);
    return field.Snapshot.ToMeters(field.At(worldX, worldZ));
}

}  // namespace quarne::terrain::ProceduralTerrainGenerator
