/*
 * Answers water queries from the installed map, converting its thousandths to float metres. Single
 * points and grids both pass through Convert, while depth maps are built in a pool task from a
 * water grid and a finer ground grid over the same square.
 */
#include "terrain/water/native_map_water_surface_provider.hpp"

#include "content/map/native_installed_map.hpp"
#include "engine/scene/engine.hpp"
#include "terrain/water/water_depth_map.hpp"

#include <algorithm>
#include <limits>

namespace quarne::terrain {
namespace {

using content::NativeWaterSample;

/// Levels change slowly, so one of them serves this many texels of a depth map each way.
constexpr int TexelsPerLevel = 4;

float FromThousandths(std::int64_t value) {
    return static_cast<float>(value) / 1000;
}

// A sample without water may still belong to a water body. Its level is then kept as the shore
// level, which lets a mesh carry on at that height past the waterline.
WaterSurfaceSample Convert(const NativeWaterSample& sample) {
    const float level = FromThousandths(sample.SurfaceYMillimeters);
    if (!sample.HasWater())
        return {.ShoreLevel = sample.WaterBodyId != 0 ? std::optional(level) : std::nullopt};
    constexpr std::uint64_t LargestId = std::numeric_limits<std::int32_t>::max();
    return {.HasWater = true,
            .BaseLevel = level,
            .Kind = sample.Has(content::NativeWaterFlags::Profile) ? WaterBodyKind::River : WaterBodyKind::Ocean,
            .Flow = {FromThousandths(sample.FlowXMilli), FromThousandths(sample.FlowZMilli)},
            .BodyId = static_cast<std::int32_t>(std::min(sample.WaterBodyId, LargestId))};
}

// With 129 texels a side there are 128 / 4 + 1 = 33 levels a side. For a chunk of 256 m, ground is
// read every 2 m and water every 8 m. If either grid cannot be read the texture is null.
engine::Asset<engine::Texture> BuildDepthMap(const content::NativeInstalledMap& map, engine::Vec2 corner, float size) {
    constexpr int Side = WaterDepthMap::Resolution;
    constexpr int LevelSide = (Side - 1) / TexelsPerLevel + 1;
    const float step = size / (Side - 1);
    const float levelStep = step * TexelsPerLevel;
    const auto water = map.TrySampleWaterGrid(corner.x, corner.y, levelStep, levelStep, LevelSide, LevelSide);
    const auto ground = map.TrySampleHeightGrid(corner.x, corner.y, step, Side);
    if (!water || !ground)
        return nullptr;

    // Rounds to the closest level: texel 5 gives 7 / 4 = 1 and texel 6 gives 8 / 4 = 2. The last
    // texel, 128, gives 32, which is still inside the grid.
    const auto nearestLevel = [](int texel) { return (texel + TexelsPerLevel / 2) / TexelsPerLevel; };
    return WaterDepthMap::Paint([&](int x, int z) {
        const auto& near = (*water)[nearestLevel(z) * LevelSide + nearestLevel(x)];
        return near.WaterBodyId != 0 ? FromThousandths(near.SurfaceYMillimeters - (*ground)[z * Side + x])
                                     : WaterDepthMap::Dry;
    });
}

}  // namespace

NativeMapWaterSurfaceProvider::NativeMapWaterSurfaceProvider(engine::Engine& engine)
    : map(engine.Service<content::NativeInstalledMap>()), tasks(engine.Tasks()) {}

std::optional<WaterSurfaceSample> NativeMapWaterSurfaceProvider::TrySample(float worldX, float worldZ) const {
    // A failed read becomes a default sample, so the result always holds a value.
    return Convert(map.TrySampleWater(worldX, worldZ).value_or(NativeWaterSample()));
}

std::vector<WaterSurfaceSample> NativeMapWaterSurfaceProvider::TrySampleGrid(float originX, float originZ, float stepX,
                                                                             float stepZ, int width, int height) const {
    const auto grid = map.TrySampleWaterGrid(originX, originZ, stepX, stepZ, width, height);
    // An empty vector tells the caller that the grid could not be read.
    if (!grid)
        return {};
    std::vector<WaterSurfaceSample> samples(grid->size());
    std::ranges::transform(*grid, samples.begin(), Convert);
    return samples;
}

// The task captures the map itself and not this provider, which may therefore be gone before the
// task ends.
engine::Task<engine::Asset<engine::Texture>> NativeMapWaterSurfaceProvider::BuildDepthMapAsync(engine::Vec2 corner,
                                                                                               float size) const {
    // The map is a service, and services outlive the workers.
    return tasks.Run(
        [&source = map, corner, size](const std::stop_token&) { return BuildDepthMap(source, corner, size); });
}

}  // namespace quarne::terrain
