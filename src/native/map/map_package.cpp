/*
 * Opens a map package and hands out its decoded partitions. Trust passes down a chain: the
 * descriptor lists the digests of the index files, and their entries list those of the partition
 * files. Opening compares sizes, while a digest is checked when its file is read. `Tile` looks up
 * the entry, reads the verified bytes and decodes them.
 */
#include "native/map/map_package.hpp"

#include "base/format.hpp"
#include "base/sha256.hpp"
#include "base/text.hpp"
#include "native/map/map_error.hpp"
#include "native/map/packed_records.hpp"

namespace quarne::native {
namespace {

/// Opening looks at the sizes of this many partition files: all of them, in a world of up to 8 by 8 partitions.
constexpr std::uint32_t PartitionsCheckedAtOpen = 64;

base::Bytes Read(const base::Path& path) {
    try {
        return base::ReadBytes(path);
    } catch (const base::IoError& error) {
        // Callers thus get a `MapError` for a failed read as well.
        throw MapError(MapFault::Io, error.what());
    }
}

MapDescriptor ReadDescriptor(const base::Path& folder) {
    // Checked before the descriptor is read, because during an update a new descriptor may lie
    // beside old files.
    if (base::FileExists(folder / UnfinishedUpdateName))
        throw MapError(MapFault::Fence, "An update of the package was not finished.");
    return MapDescriptor::Parse(base::AsText(Read(folder / MapDescriptorName)));
}

}  // namespace

// Each member is built from the one before, so the class must declare them in this order.
MapPackage::MapPackage(base::Path packageFolder)
    : folder(std::move(packageFolder)), descriptor(ReadDescriptor(folder)), plan(descriptor.World) {
    CheckSizes();
}

std::shared_ptr<const MapTile> MapPackage::Tile(std::uint32_t partitionId) const {
    return tiles.Get(partitionId, [&] {
        const auto entry = EntryOf(partitionId);
        // The listed size is tested first, so that an oversized file is never read into memory.
        if (entry.Bytes > MapTile::MaxFileBytes)
            throw MapError(MapFault::Descriptor, base::Format("Partition {0} is too large.", partitionId));
        const auto bytes = ReadVerified({PartitionPath(partitionId), entry.Bytes, base::ToHex(entry.Sha256)});
        return MapTile::Decode(bytes, World(), partitionId);
    });
}

void MapPackage::CheckSizes() const {
    for (const auto& file : descriptor.Files)
        RequireSize(file.Path, file.Bytes);
    // Ids start at 1. A world of 100 partitions has 1 to 64 checked here, and one of 16 has all of
    // them checked.
    for (std::uint32_t id = 1; id <= std::min(World().PartitionCount(), PartitionsCheckedAtOpen); ++id)
        RequireSize(PartitionPath(id), EntryOf(id).Bytes);
}

// The plan splits an id into an index file and a position within it.
PartitionEntry MapPackage::EntryOf(std::uint32_t partitionId) const {
    const auto index = plan.IndexOf(partitionId);
    const auto entries = indexes.Get(index, [&] {
        const auto bytes = ReadVerified(descriptor.Files.at(index));
        base::ByteSpan rest = bytes;
        return TakeRecords<PartitionEntry>(rest, plan.EntryCount(index));
    });
    return entries->at(plan.EntryOf(partitionId));
}

void MapPackage::RequireSize(const std::string& path, std::uint64_t bytes) const {
    if (!FileHasSize(folder / path, bytes))
        throw MapError(MapFault::Files, base::Format("'{0}' is missing or has the wrong size.", path));
}

base::Bytes MapPackage::ReadVerified(const ContentFile& file) const {
    // A wrong size is found before anything is read.
    RequireSize(file.Path, file.Bytes);
    auto bytes = Read(folder / file.Path);
    // The digest is taken from the bytes that are returned, so a file that changes on disk
    // afterwards cannot alter what the caller decodes.
    if (!base::EqualsIgnoreCase(base::Sha256::Of(bytes), file.Sha256))
        throw MapError(MapFault::Files, base::Format("'{0}' does not have the listed digest.", file.Path));
    return bytes;
}

}  // namespace quarne::native
