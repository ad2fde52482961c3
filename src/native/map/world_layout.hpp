#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quarne::native {

/// A rectangle on the ground in world millimetres. Its edges belong to it.
struct MapBounds {
    std::int64_t MinX = 0;
    std::int64_t MinZ = 0;
    std::int64_t MaxX = 0;
    std::int64_t MaxZ = 0;

    bool Contains(std::int64_t x, std::int64_t z) const { return x >= MinX && x <= MaxX && z >= MinZ && z <= MaxZ; }
};

/// The square world from (0, 0) to (`Edge`, `Edge`) and its square partitions, in millimetres.
/// Partitions are numbered from 1, row by row from the south-west corner.
struct WorldLayout {
    std::int64_t Edge = 0;
    std::int64_t PartitionEdge = 0;
    std::int32_t MinY = 0;
    std::int32_t MaxY = 0;
    /// Objects this near to a player are streamed in.
    std::int64_t ObjectRange = 0;
    /// Where new characters appear.
    std::int64_t SpawnX = 0;
    std::int64_t SpawnZ = 0;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Edge, "edge_mm");
        json.Field(self.PartitionEdge, "partition_edge_mm");
        json.Field(self.MinY, "min_y_mm");
        json.Field(self.MaxY, "max_y_mm");
        json.Field(self.ObjectRange, "object_range_mm");
        json.Field(self.SpawnX, "spawn_x_mm");
        json.Field(self.SpawnZ, "spawn_z_mm");
    }

    /// The other members may be used only when this holds.
    bool IsSound() const;

    std::uint32_t PartitionsPerSide() const { return static_cast<std::uint32_t>(Edge / PartitionEdge); }
    std::uint32_t PartitionCount() const { return PartitionsPerSide() * PartitionsPerSide(); }

    bool Contains(std::int64_t x, std::int64_t z) const { return MapBounds{0, 0, Edge, Edge}.Contains(x, z); }
    std::int64_t Clamp(std::int64_t coordinate) const { return std::clamp<std::int64_t>(coordinate, 0, Edge); }

    /// The column or row of partitions that holds the coordinate, or the nearest one.
    std::uint32_t LaneAt(std::int64_t coordinate) const {
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(coordinate, 0, Edge - 1) / PartitionEdge);
    }
    std::uint32_t PartitionId(std::uint32_t column, std::uint32_t row) const {
        return row * PartitionsPerSide() + column + 1;
    }
    std::uint32_t PartitionAt(std::int64_t x, std::int64_t z) const { return PartitionId(LaneAt(x), LaneAt(z)); }

    MapBounds BoundsOf(std::uint32_t partitionId) const;
    std::vector<std::uint32_t> PartitionsIn(const MapBounds& bounds) const;
};

}  // namespace quarne::native
