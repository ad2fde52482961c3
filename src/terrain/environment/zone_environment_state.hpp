#pragma once

#include "base/signal.hpp"
#include "terrain/environment/zone_environment_records.hpp"

#include <map>
#include <span>

namespace quarne::terrain {

/// The client's copy of a zone's water bodies, weather, fog and ground, kept current by snapshots and deltas.
class ZoneEnvironmentState {
public:
    /// One body of water at that level. It is no snapshot of the server's, so it refuses deltas.
    static std::shared_ptr<ZoneEnvironmentState> FromLegacyManifest(float waterLevel);

    const std::map<std::uint32_t, WaterBodyState>& WaterBodies() const { return content.WaterBodies; }
    std::optional<WaterBodyState> TryGetWaterBody(std::uint32_t id) const;
    std::uint64_t Revision() const { return content.Revision; }
    std::uint64_t ServerTick() const { return content.ServerTick; }
    const WeatherState& Weather() const { return content.Weather; }
    const FogState& Fog() const { return content.Fog; }
    const GroundState& Ground() const { return content.Ground; }
    bool HasAuthoritativeSnapshot() const { return content.Authoritative; }

    /// Bodies with id 0 are dropped, and of two with one id the later is kept.
    void Replace(std::uint64_t revision, std::uint64_t serverTick, std::span<const WaterBodyState> bodies,
                 const WeatherState& weather, const FogState& fog, const GroundState& ground, bool authoritative);
    void ReplaceFrom(const ZoneEnvironmentState& source);
    /// False, and nothing changes, without a snapshot of the server's and for a delta that is stale or leaves a gap.
    bool ApplyDelta(const ZoneEnvironmentDeltaData& delta);

    base::Signal<> Changed;
    base::Signal<WaterBodyState> WaterBodyChanged;

private:
    struct Content {
        std::map<std::uint32_t, WaterBodyState> WaterBodies;
        std::uint64_t Revision = 0;
        std::uint64_t ServerTick = 0;
        WeatherState Weather;
        FogState Fog;
        GroundState Ground;
        bool Authoritative = false;
    };

    void Apply(const WaterBodyDeltaData& delta);

    Content content;
};

}  // namespace quarne::terrain
