#pragma once

#include "native/map/map_package.hpp"
#include "sandbox/ground.hpp"

namespace quarne::sandbox {

/// The ground of a map package: the very one that clients install, so both sides agree to the millimetre.
class MapGround final : public Ground {
public:
    /// Raises `MapError`. Clients are told to fetch the package from `manifestUrl`.
    explicit MapGround(const base::Path& packageFolder, std::string manifestUrl = "");

    std::int64_t HeightAt(MapPoint point) const override;
    std::optional<std::int64_t> WaterLevelAt(MapPoint point) const override;
    bool Contains(MapPoint point) const override;
    MapPoint SpawnPoint() const override;
    Release AnnouncedRelease() const override;

private:
    native::MapPackage package;
    std::string url;
};

}  // namespace quarne::sandbox
