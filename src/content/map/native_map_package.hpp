#pragma once

#include "base/files.hpp"
#include "content/map/native_map_records.hpp"
#include "content/owned_handle.hpp"

#include <string>
#include <vector>

namespace quarne::content {

/// The binding to one map package that the library has open. A failing call raises `InvalidOperation`.
///
/// Any number of threads may sample while another streams, but two must not call `UpdateStreaming` at once.
class NativeMapPackage {
public:
    /// The package version that the client declares to the revision gate.
    static constexpr std::uint32_t ContractVersion = 4;

    using Grid = NativeMapHeightGridRequest;

    /// Raises `InvalidData` with the reason why the package is refused.
    static NativeMapPackage Open(const base::Path& packageRoot);

    // These stay readable after `Dispose`.
    const NativeMapPackageMetadata& Metadata() const { return metadata; }
    const std::string& WorldChecksum() const { return worldChecksum; }
    const std::string& PackageChecksum() const { return packageChecksum; }
    const std::string& GeneratorBuild() const { return generatorBuild; }

    // Samples come row by row along Z. A single point is a 1 by 1 grid.
    std::vector<std::int32_t> SampleHeightGridMillimeters(const Grid& grid) const;
    std::vector<std::uint8_t> SampleTerrainClassGrid(const Grid& grid) const;
    std::vector<NativeWorldSample> SampleWorldGrid(const Grid& grid) const;
    std::vector<NativeWaterSample> SampleWaterGrid(const Grid& grid) const;

    std::vector<NativeWorldObject> QueryWorldObjects(const NativeMapBoundsQuery& bounds) const;
    NativeMapTileCacheStats GetCacheStats() const;

    NativeMapStreamUpdate UpdateStreaming(const NativeMapStreamRequest& request);
    void ResetStreaming();
    NativeMapPrefetchStats PrefetchStreamingPolicy(const NativeMapStreamRequest& request) const;

    void Dispose() { handle.Close(); }

private:
    explicit NativeMapPackage(std::uint64_t openMap);

    OwnedHandle handle;
    std::vector<NativeMapWorldObjectStreamEvent> streamBuffer;
    NativeMapPackageMetadata metadata{};
    std::string worldChecksum;
    std::string packageChecksum;
    std::string generatorBuild;
};

}  // namespace quarne::content
