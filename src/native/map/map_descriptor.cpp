/*
 * Reads a map package's descriptor and accepts it only if its parts agree with each other. `Parse`
 * goes from the contract to the world's measures, then to the file list that follows from them,
 * and at last to the checksums, so each step can rely on the one before. `Seal` computes those
 * checksums with the same two functions, which keeps writing and checking in agreement.
 */
#include "native/map/map_descriptor.hpp"

#include "base/format.hpp"
#include "base/json_record.hpp"
#include "base/sha256.hpp"
#include "native/map/map_error.hpp"
#include "native/map/partition_index.hpp"

namespace quarne::native {
namespace {

MapDescriptor Read(std::string_view text) {
    try {
        return base::FromJson<MapDescriptor>(text);
    } catch (const base::InvalidData& error) {
        throw MapError(MapFault::Json, error.what());
    }
}

// Call this only for a sound world, because the plan is computed from its measures.
void CheckFiles(const MapDescriptor& descriptor) {
    const IndexPlan plan(descriptor.World);
    // The number must be right before the loop below uses each index on `Files`.
    if (descriptor.Files.size() != plan.IndexCount())
        throw MapError(MapFault::Required, base::Format("The package needs {0} index files.", plan.IndexCount()));
    for (std::uint32_t index = 0; index < plan.IndexCount(); ++index) {
        const auto& file = descriptor.Files[index];
        if (file.Path != IndexPath(index))
            throw MapError(MapFault::Path, base::Format("'{0}' is not the path of index {1}.", file.Path, index));
        // The size of an index file follows from the layout, so the listed one is checked against
        // the plan.
        if (file.Bytes != plan.BytesOf(index) || !base::Sha256::IsDigest(file.Sha256))
            throw MapError(MapFault::Descriptor, base::Format("'{0}' has a bad size or digest.", file.Path));
    }
}

std::string WorldChecksumOf(const MapDescriptor& descriptor) {
    const auto& world = descriptor.World;
    // The spaces keep neighbouring numbers apart: 1 and 23 must not read like 12 and 3. Any change
    // to this text or its order changes the checksum, and descriptors sealed before would be
    // refused.
    auto text = base::Format("{0} {1} {2} {3} {4} {5} {6}", world.Edge, world.PartitionEdge, world.MinY, world.MaxY,
                             world.ObjectRange, world.SpawnX, world.SpawnZ);
    // Digests suffice here, since `CheckFiles` ties paths and sizes to the layout. Their order
    // counts.
    for (const auto& file : descriptor.Files)
        text.append(" ").append(file.Sha256);
    return base::Sha256::Of(base::AsBytes(text));
}

std::string PackageChecksumOf(const MapDescriptor& descriptor) {
    // The layout and the files enter through the world's checksum.
    return base::Sha256::Of(base::AsBytes(base::Format("{0} {1} {2} {3}", descriptor.Contract, descriptor.WorldRevision,
                                                       descriptor.WorldChecksum, descriptor.GeneratorBuild)));
}

}  // namespace

MapDescriptor MapDescriptor::Parse(std::string_view text) {
    auto descriptor = Read(text);
    if (descriptor.Contract != MapContractVersion)
        throw MapError(MapFault::Contract, base::Format("Unsupported map package contract {0}.", descriptor.Contract));
    if (!descriptor.World.IsSound())
        throw MapError(MapFault::WorldManifest, "The world's measures are impossible.");
    CheckFiles(descriptor);
    if (descriptor.WorldChecksum != WorldChecksumOf(descriptor) ||
        descriptor.PackageChecksum != PackageChecksumOf(descriptor))
        throw MapError(MapFault::Descriptor, "The descriptor does not agree with its checksums.");
    return descriptor;
}

void MapDescriptor::Seal() {
    WorldChecksum = WorldChecksumOf(*this);
    // This must come second, as it hashes the `WorldChecksum` set above. Every other member has to
    // be final before the call.
    PackageChecksum = PackageChecksumOf(*this);
}

}  // namespace quarne::native
