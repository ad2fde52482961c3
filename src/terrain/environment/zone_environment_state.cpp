/*
 * Keeps one zone's environment as a single block of content, which snapshots swap whole and deltas
 * edit in place. The revision left by one update is what the next delta is measured against. Each
 * update that is accepted ends by raising Changed.
 */
#include "terrain/environment/zone_environment_state.hpp"

namespace quarne::terrain {

std::shared_ptr<ZoneEnvironmentState> ZoneEnvironmentState::FromLegacyManifest(float waterLevel) {
    const WaterBodyState water[] = {
        {.WaterBodyId = 1, .DefinitionId = "legacy_default_water", .LevelMeters = waterLevel}};
    auto state = std::make_shared<ZoneEnvironmentState>();
    state->Replace(0, 0, water, {}, {}, {}, /*authoritative=*/false);
    return state;
}

std::optional<WaterBodyState> ZoneEnvironmentState::TryGetWaterBody(std::uint32_t id) const {
    const auto found = content.WaterBodies.find(id);
    return found == content.WaterBodies.end() ? std::nullopt : std::optional(found->second);
}

void ZoneEnvironmentState::Replace(std::uint64_t revision, std::uint64_t serverTick,
                                   std::span<const WaterBodyState> bodies, const WeatherState& weather,
                                   const FogState& fog, const GroundState& ground, bool authoritative) {
    // The new content is built aside and moved in last, so the arguments may refer to the present
    // content, such as what Weather() returns.
    Content replacement{{}, revision, serverTick, weather, fog, ground, authoritative};
    for (const auto& body : bodies) {
        if (body.WaterBodyId != 0)
            replacement.WaterBodies[body.WaterBodyId] = body;
    }
    content = std::move(replacement);
    Changed.Raise();
}

void ZoneEnvironmentState::ReplaceFrom(const ZoneEnvironmentState& source) {
    content = source.content;
    Changed.Raise();
}

bool ZoneEnvironmentState::ApplyDelta(const ZoneEnvironmentDeltaData& delta) {
    // At revision 7, a delta numbered 7 is stale and one based on 6 leaves a gap. A 0 in either
    // field skips that check.
    const bool stale = delta.Revision != 0 && delta.Revision <= content.Revision;
    const bool leavesGap = delta.BaseRevision != 0 && delta.BaseRevision != content.Revision;
    if (!content.Authoritative || stale || leavesGap)
        return false;

    // Listeners to WaterBodyChanged run here, while the weather, fog, ground and revision are
    // still the old ones.
    for (const auto& body : delta.WaterBodies)
        Apply(body);
    content.Weather = delta.Weather.value_or(content.Weather);
    content.Fog = delta.Fog.value_or(content.Fog);
    content.Ground = delta.Ground.value_or(content.Ground);
    // A delta without a number still moves the revision on, from 7 to 8, so one based on 8 fits
    // next.
    content.Revision = delta.Revision != 0 ? delta.Revision : content.Revision + 1;
    content.ServerTick = delta.ServerTick;
    Changed.Raise();
    return true;
}

// An unknown id is skipped rather than added, and the rest of the delta still applies.
void ZoneEnvironmentState::Apply(const WaterBodyDeltaData& delta) {
    auto body = TryGetWaterBody(delta.WaterBodyId);
    if (!body)
        return;
    body->LevelMeters = delta.TargetLevelMeters.value_or(body->LevelMeters);
    body->FlowSpeed = delta.FlowSpeed.value_or(body->FlowSpeed);
    body->FlowDirectionDegrees = delta.FlowDirectionDegrees.value_or(body->FlowDirectionDegrees);
    body->Frozen = delta.Frozen.value_or(body->Frozen);
    content.WaterBodies[delta.WaterBodyId] = *body;
    WaterBodyChanged.Raise(*body);
}

}  // namespace quarne::terrain
