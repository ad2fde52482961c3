#pragma once

#include "base/bytes.hpp"
#include "native/map/world_layout.hpp"

#include <cstdint>
#include <vector>

namespace quarne::native {

/// A square lattice over one partition, with a point on every corner of its cells and `Apron` more rows and columns
/// of points outside each edge.
template <class Point, int Apron = 0>
struct Lattice {
    int Cells = 0;  ///< Along one side; 0 for a lattice without points.
    std::vector<Point> Points;

    int Side() const { return Cells > 0 ? Cells + 1 + 2 * Apron : 0; }
    std::size_t PointCount() const { return static_cast<std::size_t>(Side()) * Side(); }
    const Point& At(int column, int row) const { return Points[(row + Apron) * Side() + column + Apron]; }
};

/// The water at a lattice point. A body's points reach some way under its shores: the ground decides where it is wet.
struct WaterPoint {
    std::int32_t SurfaceY = 0;
    std::uint32_t BodyId = 0;  ///< 0 where no body is near.
    std::int16_t FlowX = 0;    ///< Millimetres per second.
    std::int16_t FlowZ = 0;
};

struct TileObject {
    std::uint32_t DefinitionId = 0;
    std::uint32_t Flags = 0;
    std::int32_t X = 0;  ///< From the partition's south-west corner.
    std::int32_t Y = 0;
    std::int32_t Z = 0;
};

/// Everything in one partition. Lengths are millimetres.
struct MapTile {
    static constexpr int MaxCells = 1024;
    static constexpr std::uint32_t MaxFileBytes = 8 << 20;

    std::uint32_t PartitionId = 0;
    MapBounds Bounds;
    /// The apron lets a tile interpolate up to its edges without its neighbours.
    Lattice<std::int32_t, 1> Heights;
    Lattice<std::uint8_t> Classes;
    Lattice<WaterPoint> Water;
    std::vector<TileObject> Objects;

    /// Raises `MapError` unless the bytes are exactly one tile of that partition.
    static MapTile Decode(base::ByteSpan bytes, const WorldLayout& world, std::uint32_t partitionId);
    base::Bytes Encode() const;
};

}  // namespace quarne::native
