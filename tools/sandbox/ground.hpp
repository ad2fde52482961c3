#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quarne::sandbox {

/// A place on the map, in world millimetres: X east, Z north.
struct MapPoint {
    std::int64_t X = 0;
    std::int64_t Z = 0;
};

/// What the zone tells a joining client to have installed.
struct Release {
    std::uint64_t ContentRevision = 1;
    std::string ContentChecksum;
    std::uint64_t WorldRevision = 1;
    std::string WorldChecksum;
    std::uint16_t MapPackageVersion = 4;
    std::string MapPackageUrl;
    std::string MapPackageChecksum;
};

/// The land that the zone's entities walk on; as it stands here, a dry plain. Heights are world millimetres.
class Ground {
public:
    virtual ~Ground() = default;

    /// Must answer outside the map too.
    virtual std::int64_t HeightAt(MapPoint) const { return 0; }
    /// The water's surface. A level below the ground is as dry as none.
    virtual std::optional<std::int64_t> WaterLevelAt(MapPoint) const { return std::nullopt; }
    /// Nobody walks or teleports off the map.
    virtual bool Contains(MapPoint point) const {
        constexpr std::int64_t Reach = 1'000'000'000;
        return point.X >= -Reach && point.X <= Reach && point.Z >= -Reach && point.Z <= Reach;
    }
    /// On dry land.
    virtual MapPoint SpawnPoint() const { return {}; }
    virtual Release AnnouncedRelease() const { return {}; }
};

}  // namespace quarne::sandbox
