#pragma once

#include "engine/scene/math.hpp"

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace quarne::terrain {

/// A chunk's place in the grid, or a step from one chunk to another.
struct ChunkCoordinate {
    std::int32_t X = 0;
    std::int32_t Z = 0;

    ChunkCoordinate operator+(ChunkCoordinate step) const { return {X + step.X, Z + step.Z}; }
    ChunkCoordinate operator-(ChunkCoordinate step) const { return {X - step.X, Z - step.Z}; }
    ChunkCoordinate operator*(std::int32_t factor) const { return {X * factor, Z * factor}; }
    auto operator<=>(const ChunkCoordinate&) const = default;
};

/// Stands for a centre that has not been chosen yet. Do no arithmetic with it.
inline constexpr ChunkCoordinate NoChunk{std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::min()};

/// "(3, -1)".
std::string ToString(ChunkCoordinate coordinate);
/// The larger of the distances along X and along Z.
std::int64_t RingDistance(ChunkCoordinate from, ChunkCoordinate to);
std::int64_t SquaredDistance(ChunkCoordinate from, ChunkCoordinate to);

/// How a world is cut into square chunks. In metres.
struct ChunkGrid {
    /// The world along X and Z. Chunk (0, 0) begins at its corner.
    engine::Rect Area;
    float ChunkSize = 256;
    float MinHeight = 0;
    float VerticalRange = 1;
    /// Nothing exists outside `Area`, so a point on its far border belongs to the last chunk inside.
    bool IsBounded = false;

    ChunkCoordinate WorldToChunk(engine::Vec3 position) const;
    /// The south-west corner, at the lowest height.
    engine::Vec3 ChunkWorldOrigin(ChunkCoordinate coordinate) const;
    engine::Vec3 ChunkExtent() const { return {ChunkSize, VerticalRange, ChunkSize}; }
    /// Touching the border is not enough.
    bool Intersects(ChunkCoordinate coordinate) const;
};

}  // namespace quarne::terrain
