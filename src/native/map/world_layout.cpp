/*
 * Checks that a world's measures fit together, and converts between partition numbers and the
 * ground they cover.
 */
#include "native/map/world_layout.hpp"

namespace quarne::native {
namespace {

constexpr std::int64_t MaxPartitionEdge = 16'384'000;
constexpr std::int64_t MaxPartitionsPerSide = 1024;
constexpr std::int32_t MaxAltitude = 100'000'000;

}  // namespace

bool WorldLayout::IsSound() const {
    // The partition edge must be known to be positive before the later tests divide by it.
    const bool partitioned = PartitionEdge > 0 && PartitionEdge <= MaxPartitionEdge && Edge >= PartitionEdge &&
                             Edge % PartitionEdge == 0 && Edge / PartitionEdge <= MaxPartitionsPerSide;
    const bool bounded = -MaxAltitude <= MinY && MinY <= MaxY && MaxY <= MaxAltitude;
    // A range of one partition at most keeps everything that streaming touches within the tile cache.
    return partitioned && bounded && ObjectRange >= 0 && ObjectRange <= PartitionEdge && Contains(SpawnX, SpawnZ);
}

MapBounds WorldLayout::BoundsOf(std::uint32_t partitionId) const {
    // Numbers start at 1, and 0 would wrap around. With 4 partitions per side, number 6 lies in
    // column 5 % 4 = 1 and row 5 / 4 = 1.
    const std::int64_t west = (partitionId - 1) % PartitionsPerSide() * PartitionEdge;
    const std::int64_t south = (partitionId - 1) / PartitionsPerSide() * PartitionEdge;
    return {west, south, west + PartitionEdge, south + PartitionEdge};
}

std::vector<std::uint32_t> WorldLayout::PartitionsIn(const MapBounds& bounds) const {
    std::vector<std::uint32_t> ids;
    // `LaneAt` clamps, so bounds beyond the world yield the partitions nearest to them.
    for (auto row = LaneAt(bounds.MinZ); row <= LaneAt(bounds.MaxZ); ++row) {
        for (auto column = LaneAt(bounds.MinX); column <= LaneAt(bounds.MaxX); ++column)
            ids.push_back(PartitionId(column, row));
    }
    return ids;
}

}  // namespace quarne::native
