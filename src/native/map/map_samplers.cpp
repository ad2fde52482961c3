/*
 * Answers questions about ground, water and objects by fetching tiles from the package and reading
 * them through a TileSampler. A grid is cut along each axis into runs that share a lane; each pair
 * of a row run and a column run is one tile, and its results go to their row-by-row places in the
 * output. Single points fetch just one tile. Nothing is kept between calls except what the package
 * caches.
 */
#include "native/map/map_samplers.hpp"

#include "native/map/tile_sampler.hpp"

namespace quarne::native {
namespace {

// Water of exactly this depth already counts as deep.
constexpr std::int64_t DeepWaterMillimeters = 1200;

/// Consecutive coordinates along one axis of a grid that fall into the same lane of partitions.
struct Run {
    std::uint32_t Lane = 0;
    // Index along the grid's axis of the run's first point, from which its place in the output
    // follows.
    std::size_t First = 0;
    std::vector<std::int64_t> Coordinates;
};

// Lanes are taken from the coordinate as it walks, while the stored one is clamped to the world.
// With lanes 1000 wide, origin 850, step 100 and count 4 give 850 and 950 with First 0, then 1050
// and 1150 with First 2. As steps are not negative, a lane once left does not come back.
std::vector<Run> RunsAlong(const WorldLayout& world, std::int64_t origin, std::int64_t step, std::uint32_t count) {
    std::vector<Run> runs;
    auto coordinate = origin;
    for (std::size_t index = 0; index < count; ++index) {
        const auto lane = world.LaneAt(coordinate);
        if (runs.empty() || runs.back().Lane != lane)
            runs.push_back({.Lane = lane, .First = index});
        runs.back().Coordinates.push_back(world.Clamp(coordinate));
        // An overflowing sum would wrap to a negative coordinate and read the opposite edge; going
        // on from the world's edge keeps the remaining points at the far one.
        if (__builtin_add_overflow(coordinate, step, &coordinate))
            coordinate = world.Edge;
    }
    return runs;
}

/// Visits each tile once, so that a grid of any size gets by with the cache.
void ForEachTile(const MapPackage& package, const SampleGrid& grid, auto&& visit) {
    const auto& world = package.World();
    const auto columnRuns = RunsAlong(world, grid.OriginXMillimeters, grid.StepXMillimeters, grid.Width);
    for (const auto& rows : RunsAlong(world, grid.OriginZMillimeters, grid.StepZMillimeters, grid.Height)) {
        for (const auto& columns : columnRuns) {
            const auto tile = package.Tile(world.PartitionId(columns.Lane, rows.Lane));
            // The last argument is the output index of the block's first point: in a grid 4 wide,
            // runs that start at row 2 and column 2 give 2 * 4 + 2 = 10. The local pointer holds
            // the tile until the visit ends, even if the cache drops it.
            visit(TileSampler(*tile, world), columns.Coordinates, rows.Coordinates,
                  rows.First * grid.Width + columns.First);
        }
    }
}

template <class Sample>
void SampleEachPoint(const MapPackage& package, const SampleGrid& grid, std::span<Sample> samples, auto&& sampleAt) {
    ForEachTile(package, grid, [&](const TileSampler& tile, const auto& xs, const auto& zs, std::size_t first) {
        // Rows of a block lie a whole grid width apart: with width 10 and first 23, row 2 and
        // column 1 go to 44.
        for (std::size_t row = 0; row < zs.size(); ++row) {
            for (std::size_t column = 0; column < xs.size(); ++column)
                samples[first + row * grid.Width + column] = sampleAt(tile, xs[column], zs[row]);
        }
    });
}

auto SampleOnePoint(const MapPackage& package, std::int64_t x, std::int64_t z, auto&& sampleAt) {
    const auto& world = package.World();
    const auto tile = package.Tile(world.PartitionAt(x, z));
    return sampleAt(TileSampler(*tile, world), world.Clamp(x), world.Clamp(z));
}

NativeMapWaterSample WaterOf(const TileSampler& tile, std::int64_t x, std::int64_t z) {
    NativeMapWaterSample sample{.TerrainClass = tile.ClassAt(x, z)};
    const auto water = tile.WaterNear(x, z);
    if (!water)
        return sample;
    sample.SurfaceYMillimeters = water->SurfaceY;
    sample.WaterBodyId = water->BodyId;

    // A surface at 5000 over ground at 4200 gives 800, shallow; over ground at 3800 it gives 1200,
    // deep. Ground at or above the surface keeps the surface and body just set, but gets no depth,
    // flow or flags.
    const auto depth = sample.SurfaceYMillimeters - tile.HeightAt(x, z);
    if (depth <= 0)
        return sample;
    sample.DepthMillimeters = depth;
    sample.FlowXMilli = water->FlowX;
    sample.FlowZMilli = water->FlowZ;
    sample.Flags = ZELTO_NET_WATER_PRESENT;
    sample.Flags |= depth < DeepWaterMillimeters ? ZELTO_NET_WATER_SHALLOW : ZELTO_NET_WATER_DEEP;
    if (water->FlowX != 0 || water->FlowZ != 0)
        sample.Flags |= ZELTO_NET_WATER_PROFILE;
    return sample;
}

}  // namespace

void SampleHeights(const MapPackage& package, const SampleGrid& grid, std::span<std::int32_t> heights) {
    ForEachTile(package, grid, [&](const TileSampler& tile, const auto& xs, const auto& zs, std::size_t first) {
        tile.FillHeights(xs, zs, &heights[first], grid.Width);
    });
}

void SampleClasses(const MapPackage& package, const SampleGrid& grid, std::span<std::uint8_t> classes) {
    SampleEachPoint(package, grid, classes,
                    [](const TileSampler& tile, std::int64_t x, std::int64_t z) { return tile.ClassAt(x, z); });
}

// Coordinates arrive clamped, so a point beyond the edge carries the partition at the edge.
void SampleWorld(const MapPackage& package, const SampleGrid& grid, std::span<NativeMapWorldSample> samples) {
    SampleEachPoint(package, grid, samples, [&](const TileSampler& tile, std::int64_t x, std::int64_t z) {
        const auto water = WaterOf(tile, x, z);
        return NativeMapWorldSample{.HeightMillimeters = tile.HeightAt(x, z),
                                    .PartitionId = package.World().PartitionAt(x, z),
                                    .TerrainClass = water.TerrainClass,
                                    .Flags = static_cast<std::uint8_t>(water.Flags)};
    });
}

void SampleWater(const MapPackage& package, const SampleGrid& grid, std::span<NativeMapWaterSample> samples) {
    SampleEachPoint(package, grid, samples, WaterOf);
}

std::int32_t HeightAt(const MapPackage& package, std::int64_t x, std::int64_t z) {
    return SampleOnePoint(package, x, z, std::mem_fn(&TileSampler::HeightAt));
}

NativeMapWaterSample WaterAt(const MapPackage& package, std::int64_t x, std::int64_t z) {
    return SampleOnePoint(package, x, z, WaterOf);
}

std::vector<NativeMapWorldObject> ObjectsIn(const MapPackage& package, const MapBounds& bounds) {
    std::vector<NativeMapWorldObject> found;
    for (const auto partitionId : package.World().PartitionsIn(bounds)) {
        const auto tile = package.Tile(partitionId);
        // An object is known by its partition and its place in that partition's list.
        auto id = std::uint64_t{partitionId} << 32;
        // The id goes up before the bounds are tested, so it does not depend on them: the first
        // object of partition 3 is 3 * 2^32 + 1 whatever the query. ObjectStream relies on this to
        // recognise objects.
        for (const auto& object : tile->Objects) {
            const NativeMapWorldObject placed{.Id = ++id,
                                              .DefinitionId = object.DefinitionId,
                                              .WorldXMillimeters = tile->Bounds.MinX + object.X,
                                              .WorldYMillimeters = object.Y,
                                              .WorldZMillimeters = tile->Bounds.MinZ + object.Z,
                                              .PartitionId = partitionId,
                                              .Flags = object.Flags};
            // A partition may reach beyond the bounds, so each object is tested by its own world
            // position.
            if (bounds.Contains(placed.WorldXMillimeters, placed.WorldZMillimeters))
                found.push_back(placed);
        }
    }
    return found;
}

}  // namespace quarne::native
