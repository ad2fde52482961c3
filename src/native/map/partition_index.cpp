/*
 * Shares the partitions out among index files and names the package's files.
 */
#include "native/map/partition_index.hpp"

#include "base/format.hpp"

namespace quarne::native {

// The division rounds up, so 16 indexes suffice: 2000 partitions give 125 entries each, while 1000
// stay at the minimum of 64.
IndexPlan::IndexPlan(const WorldLayout& world)
    : partitions(world.PartitionCount()),
      entriesPerIndex(std::max(MinEntriesPerIndex, (partitions + MaxIndexes - 1) / MaxIndexes)) {}

// The last index takes the remainder: 1000 partitions leave 40 for index 15. The index must be
// below IndexCount, or the subtraction wraps.
std::uint32_t IndexPlan::EntryCount(std::uint32_t index) const {
    return std::min(entriesPerIndex, partitions - index * entriesPerIndex);
}

std::int64_t IndexPlan::BytesOf(std::uint32_t index) const {
    return static_cast<std::int64_t>(EntryCount(index) * sizeof(PartitionEntry));
}

std::string IndexPath(std::uint32_t index) {
    return base::Format("index/{0}.index", index);
}

std::string PartitionPath(std::uint32_t partitionId) {
    return base::Format("partitions/{0}.tile", partitionId);
}

}  // namespace quarne::native
