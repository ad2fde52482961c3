#pragma once

#include "native/map/world_layout.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace quarne::native {

/// What an index file says about one partition file.
struct PartitionEntry {
    std::uint32_t Bytes = 0;
    std::array<std::uint8_t, 32> Sha256{};
};

/// Spreads the partitions, in order, over a bounded number of index files, so that the descriptor of a huge world is
/// hardly longer than that of a small one.
class IndexPlan {
public:
    static constexpr std::uint32_t MaxIndexes = 16;
    static constexpr std::uint32_t MinEntriesPerIndex = 64;

    explicit IndexPlan(const WorldLayout& world);

    std::uint32_t IndexCount() const { return IndexOf(partitions) + 1; }
    std::uint32_t IndexOf(std::uint32_t partitionId) const { return (partitionId - 1) / entriesPerIndex; }
    std::uint32_t EntryOf(std::uint32_t partitionId) const { return (partitionId - 1) % entriesPerIndex; }
    std::uint32_t EntryCount(std::uint32_t index) const;
    std::int64_t BytesOf(std::uint32_t index) const;

private:
    std::uint32_t partitions;
    std::uint32_t entriesPerIndex;
};

/// Paths relative to the package's folder.
std::string IndexPath(std::uint32_t index);
std::string PartitionPath(std::uint32_t partitionId);

}  // namespace quarne::native
