#pragma once

#include "base/files.hpp"
#include "content/map/native_map_records.hpp"
#include "engine/scene/task.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quarne::engine {
class Engine;
}

namespace quarne::content {

class NativeMapPackage;

struct MapWorldSample {
    float HeightMeters = 0;
    std::uint8_t TerrainClass = 0;
    std::uint32_t PartitionId = 0;
};

/// Service: the one way to the installed map, in metres. Any thread may call it.
///
/// The lock guards only which package is mounted, so a frame's point sample never waits for a worker's grid.
/// Grids come row by row along Z. The `Try` operations never raise: without a map, outside it or on a damaged tile
/// they find nothing. Cancel a background task by dropping it.
class NativeInstalledMap {
public:
    explicit NativeInstalledMap(engine::Engine& owner) : engine(owner) {}

    /// When this fails, `error` says why and the package that was mounted stays.
    bool TryMount(std::string_view locationId, std::string& error);
    bool IsMounted() const;

    /// Raises `InvalidOperation` when nothing is mounted.
    NativeMapPackageMetadata Metadata() const;

    // These are empty or 0 when nothing is mounted.
    std::string WorldChecksum() const;
    std::string PackageChecksum() const;
    float WorldEdgeMeters() const;
    float MinHeightMeters() const;
    float MaxHeightMeters() const;

    std::optional<float> TrySampleHeightMeters(float worldX, float worldZ) const;
    std::optional<std::uint8_t> TrySampleTerrainClass(float worldX, float worldZ) const;
    std::optional<MapWorldSample> TrySampleWorld(float worldX, float worldZ) const;
    /// `side` squared heights in millimetres, `step` metres apart.
    std::optional<std::vector<std::int32_t>> TrySampleHeightGrid(float originX, float originZ, float step,
                                                                 std::uint32_t side) const;
    /// Finds nothing on dry ground.
    std::optional<NativeWaterSample> TrySampleWater(float worldX, float worldZ) const;
    std::optional<std::vector<NativeWaterSample>> TrySampleWaterGrid(float originX, float originZ, float stepX,
                                                                     float stepZ, int width, int height) const;
    std::optional<NativeMapTileCacheStats> TryGetCacheStats() const;
    std::vector<NativeWorldObject> QueryWorldObjects(float minX, float minZ, float maxX, float maxZ) const;

    /// `resolution` squared heights, from 0 at the map's lowest height to 1 at its highest.
    /// These four raise `InvalidOperation` when nothing is mounted. The first two take milliseconds.
    std::vector<float> SampleNormalizedHeights(int resolution, float originXMeters, float originZMeters,
                                               float sizeXMeters, float sizeZMeters) const;
    std::vector<std::uint8_t> SampleTerrainClasses(int resolution, float originXMeters, float originZMeters,
                                                   float sizeXMeters, float sizeZMeters) const;
    engine::Task<std::vector<float>> SampleNormalizedHeightsAsync(int resolution, float originXMeters,
                                                                  float originZMeters, float sizeXMeters,
                                                                  float sizeZMeters) const;
    engine::Task<std::vector<std::uint8_t>> SampleTerrainClassesAsync(int resolution, float originXMeters,
                                                                      float originZMeters, float sizeXMeters,
                                                                      float sizeZMeters) const;

    /// The objects that entered or left since the last update. It never delays the samplers, and its result may belong
    /// to a package that has been replaced meanwhile.
    engine::Task<NativeMapStreamUpdate> UpdateStreamingAsync(float worldX, float worldZ, float directionX,
                                                             float directionZ) const;
    /// The next update that is asked for reports every object in range; one that is still under way reports none.
    void ResetStreaming();

    /// Halves round away from zero. Raises `Overflow`.
    static std::int64_t MetersToMillimeters(float meters);

private:
    struct Mount;

    std::shared_ptr<Mount> CurrentMount() const;
    std::shared_ptr<const Mount> RequireMount() const;
    auto TryWithPackage(auto&& use) const;

    engine::Engine& engine;
    mutable std::mutex sync;
    /// Background tasks share it, so a replaced package closes when the last of them ends.
    std::shared_ptr<Mount> mount;
};

}  // namespace quarne::content
