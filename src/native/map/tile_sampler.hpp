#pragma once

#include "native/map/map_tile.hpp"

#include <optional>
#include <span>

namespace quarne::native {

/// Reads a tile between its lattice points. Coordinates are world millimetres inside the tile's bounds, and a result
/// depends on nothing but the point, so grids that share a point agree on it exactly.
class TileSampler {
public:
    TileSampler(const MapTile& sampledTile, const WorldLayout& sampledWorld) : tile(sampledTile), world(sampledWorld) {}

    /// A Catmull-Rom surface through the lattice, kept within the world's range of heights.
    std::int32_t HeightAt(std::int64_t x, std::int64_t z) const;

    /// `HeightAt` for every pair of the ascending `xs` and the `zs`, many times faster. Rows lie `stride` apart.
    void FillHeights(std::span<const std::int64_t> xs, std::span<const std::int64_t> zs, std::int32_t* heights,
                     std::size_t stride) const;

    /// The class that has most weight among the four points around, which turns stairs into slanting borders.
    std::uint8_t ClassAt(std::int64_t x, std::int64_t z) const;

    /// The body of water that is near, whether or not its surface lies above the ground here.
    std::optional<WaterPoint> WaterNear(std::int64_t x, std::int64_t z) const;

private:
    const MapTile& tile;
    const WorldLayout& world;
};

}  // namespace quarne::native
