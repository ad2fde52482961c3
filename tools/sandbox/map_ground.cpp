/*
 * Answers the zone's questions about land from a loaded map package, passing each point on to the
 * native samplers or the package's world record.
 */
#include "sandbox/map_ground.hpp"

#include "native/map/map_samplers.hpp"

namespace quarne::sandbox {

MapGround::MapGround(const base::Path& packageFolder, std::string manifestUrl)
    : package(packageFolder), url(std::move(manifestUrl)) {}

std::int64_t MapGround::HeightAt(MapPoint point) const {
    return native::HeightAt(package, point.X, point.Z);
}

std::optional<std::int64_t> MapGround::WaterLevelAt(MapPoint point) const {
    const auto water = native::WaterAt(package, point.X, point.Z);
    // A body id of 0 stands for no water, so its surface height must not be passed on as a level.
    return water.WaterBodyId != 0 ? std::optional(water.SurfaceYMillimeters) : std::nullopt;
}

bool MapGround::Contains(MapPoint point) const {
    return package.World().Contains(point.X, point.Z);
}

MapPoint MapGround::SpawnPoint() const {
    return {package.World().SpawnX, package.World().SpawnZ};
}

Release MapGround::AnnouncedRelease() const {
    const auto& descriptor = package.Descriptor();
    // The content fields are not set here and keep the defaults of Release, such as a
    // ContentRevision of 1.
    return {.WorldRevision = descriptor.WorldRevision,
            .WorldChecksum = descriptor.WorldChecksum,
            .MapPackageVersion = native::MapContractVersion,
            .MapPackageUrl = url,
            .MapPackageChecksum = descriptor.PackageChecksum};
}

}  // namespace quarne::sandbox
