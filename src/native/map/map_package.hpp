#pragma once

#include "base/files.hpp"
#include "native/map/map_descriptor.hpp"
#include "native/map/map_tile.hpp"
#include "native/map/partition_index.hpp"
#include "native/map/recent_cache.hpp"

namespace quarne::native {

/// An open map package. Opening does a bounded amount of work however large the world is; every file is checked
/// against its digest when it is read. Any thread may use it.
class MapPackage {
public:
    static constexpr std::size_t CachedTiles = 16;

    /// Raises `MapError`.
    explicit MapPackage(base::Path packageFolder);

    const MapDescriptor& Descriptor() const { return descriptor; }
    const WorldLayout& World() const { return descriptor.World; }

    /// Raises `MapError` when the partition's file is missing or is not the one that the descriptor vouches for.
    std::shared_ptr<const MapTile> Tile(std::uint32_t partitionId) const;

    CacheCounts TileCacheCounts() const { return tiles.Counts(); }

private:
    static constexpr std::size_t CachedIndexes = 4;

    void CheckSizes() const;
    PartitionEntry EntryOf(std::uint32_t partitionId) const;
    void RequireSize(const std::string& path, std::uint64_t bytes) const;
    base::Bytes ReadVerified(const ContentFile& file) const;

    base::Path folder;
    MapDescriptor descriptor;
    IndexPlan plan;
    mutable RecentCache<std::vector<PartitionEntry>> indexes{CachedIndexes};
    mutable RecentCache<MapTile> tiles{CachedTiles};
};

}  // namespace quarne::native
