/*
 * Converts between world positions and square chunks counted from the area's corner, and measures
 * distances between chunks. The area is flat, so its Y is the world's Z.
 */
#include "terrain/streaming/chunk_grid.hpp"

#include "base/format.hpp"
#include "base/rounding.hpp"

#include <algorithm>
#include <cstdlib>

namespace quarne::terrain {

std::string ToString(ChunkCoordinate coordinate) {
    return base::Format("({0}, {1})", coordinate.X, coordinate.Z);
}

// Widens before subtracting, so that chunks far apart cannot overflow. From (0, 0) to (3, -1) it
// is 3.
std::int64_t RingDistance(ChunkCoordinate from, ChunkCoordinate to) {
    return std::max(std::abs(std::int64_t{to.X} - from.X), std::abs(std::int64_t{to.Z} - from.Z));
}

// Only the squares are 64-bit; the difference itself must fit into 32 bits. From (0, 0) to (3, -1)
// it is 10.
std::int64_t SquaredDistance(ChunkCoordinate from, ChunkCoordinate to) {
    const auto [x, z] = to - from;
    return std::int64_t{x} * x + std::int64_t{z} * z;
}

ChunkCoordinate ChunkGrid::WorldToChunk(engine::Vec3 position) const {
    const auto along = [&](float offset, float extent) {
        // In a bounded area 1024 wide with chunks of 256, the border point 1024 gives 4 - 1 = 3,
        // where rounding down would give 4. Positions outside are not clamped: an offset of -1
        // gives chunk -1.
        return IsBounded && offset == extent ? base::Ceiling(offset / ChunkSize) - 1 : base::Floor(offset / ChunkSize);
    };
    return {along(position.x - Area.Position.x, Area.Size.x), along(position.z - Area.Position.y, Area.Size.y)};
}

engine::Vec3 ChunkGrid::ChunkWorldOrigin(ChunkCoordinate coordinate) const {
    const engine::Vec2 corner = Area.Position + engine::Vec2(coordinate.X, coordinate.Z) * ChunkSize;
    return {corner.x, MinHeight, corner.y};
}

// The comparisons are strict, so in that same area chunk 4, which begins at 1024, does not count.
bool ChunkGrid::Intersects(ChunkCoordinate coordinate) const {
    const engine::Vec3 corner = ChunkWorldOrigin(coordinate);
    return Area.Position.x < corner.x + ChunkSize && corner.x < Area.Max().x &&
           Area.Position.y < corner.z + ChunkSize && corner.z < Area.Max().y;
}

}  // namespace quarne::terrain
