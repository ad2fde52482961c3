/*
 * Plain records for the environment of a zone: full states for water, weather, fog and ground, and
 * a delta that carries changes to them. In the delta an empty optional means that the part is not
 * included, which differs from a present zero.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarne::terrain {

/// Apart from the kinds that water samples have, which are numbered differently.
namespace environment {
enum class WaterBodyKind { Unspecified, River, Lake, Sea, Pond, Swamp, Artificial };
}

enum class WeatherKind { Unspecified, Clear, Cloudy, Overcast, Rain, Storm, Snow, Blizzard, Hail };

struct WaterBodyState {
    std::uint32_t WaterBodyId = 0;
    std::string DefinitionId;
    float LevelMeters = 0;
    environment::WaterBodyKind Type = environment::WaterBodyKind::Unspecified;
    float FlowSpeed = 0;
    float FlowDirectionDegrees = 0;
    bool Frozen = false;
};

struct WeatherState {
    WeatherKind Type = WeatherKind::Unspecified;
    float PrecipitationIntensity = 0;
    float Cloudiness = 0;
    float WindSpeed = 0;
    float WindDirectionDegrees = 0;
    float TemperatureCelsius = 0;
    // The length is in milliseconds but the start in ticks, so the two cannot be added without
    // converting.
    std::uint32_t TransitionDurationMs = 0;
    std::uint64_t TransitionStartedTick = 0;
};

struct FogState {
    bool Enabled = false;
    float Density = 0;
    float StartDistance = 0;
    float EndDistance = 0;
    float BaseHeight = 0;
    float MaximumHeight = 0;
    std::uint32_t TransitionDurationMs = 0;
    std::uint64_t TransitionStartedTick = 0;
};

struct GroundState {
    float Wetness = 0;
    float SnowCoverage = 0;
    float SnowDepthMeters = 0;
    float IceCoverage = 0;
    float MudFactor = 0;
    std::uint32_t TransitionDurationMs = 0;
    std::uint64_t TransitionStartedTick = 0;
};

// Has no definition or kind, so a delta cannot express a change of either. Fields are optional one
// by one: a flow speed of 0 is a value, an empty one is none.
struct WaterBodyDeltaData {
    std::uint32_t WaterBodyId = 0;
    std::optional<float> TargetLevelMeters;
    std::optional<float> FlowSpeed;
    std::optional<float> FlowDirectionDegrees;
    std::optional<bool> Frozen;
    std::uint32_t TransitionDurationMs = 0;
    std::uint64_t TransitionStartedTick = 0;
};

struct ZoneEnvironmentDeltaData {
    std::uint64_t BaseRevision = 0;  ///< 0 fits any revision.
    std::uint64_t Revision = 0;      ///< 0 is the next one.
    std::uint64_t ServerTick = 0;
    std::vector<WaterBodyDeltaData> WaterBodies;
    // Weather, fog and ground come whole: a present state brings values for its other fields too,
    // defaults included.
    std::optional<WeatherState> Weather;
    std::optional<FogState> Fog;
    std::optional<GroundState> Ground;
};

}  // namespace quarne::terrain
