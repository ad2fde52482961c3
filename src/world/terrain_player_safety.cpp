/*
 * Checks at intervals where the configured player is relative to the ground, remembers the last
 * place near it, and moves a player who has sunk far below back there. Each check in
 * `OnPhysicsStep` either updates `lastSafePosition`, hands it to `Recover` as the destination, or
 * does nothing; without a known ground height there is no decision.
 */
#include "world/terrain_player_safety.hpp"

#include "base/log.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"
#include "terrain/streaming/client_terrain_streamer.hpp"

namespace quarne::world {
namespace {

using engine::Vec3;

// Between these, in metres from the ground, a place counts as safe.
constexpr float SafeBelow = 0.5f;
constexpr float SafeAbove = 4;

}  // namespace

void TerrainPlayerSafety::Configure(engine::SceneObject& targetPlayer, engine::TerrainTile* targetTerrain,
                                    terrain::ClientTerrainStreamer* terrainStreamer) {
    player = targetPlayer;
    tile = targetTerrain;
    streamer = terrainStreamer;
    nextCheck = 0;
    lastSafePosition.reset();
}

void TerrainPlayerSafety::OnPhysicsStep() {
    if (!player || Time().UnscaledNow < nextCheck)
        return;
    nextCheck = Time().UnscaledNow + CheckInterval;
    const Vec3 position = player->Position();
    const auto ground = GroundHeightAt(position);
    if (!ground)
        return;

    const Vec3 standing{position.x, *ground + StandingOffset, position.z};
    // With ground at 10, a Y from 9.5 to 14 is remembered as 10.07, and -8 or lower is recovered.
    // Between -8 and 9.5, or above 14, nothing happens, so the earlier safe place stays.
    if (position.y >= *ground - SafeBelow && position.y <= *ground + SafeAbove)
        lastSafePosition = standing;
    else if (position.y <= *ground - RecoveryDepth)
        Recover(lastSafePosition.value_or(standing));
}

std::optional<float> TerrainPlayerSafety::GroundHeightAt(Vec3 position) const {
    if (streamer)
        return streamer->TrySampleHeight(position);
    if (!tile || !tile->Covers(position))
        return std::nullopt;
    return tile->SampleHeight(position) + tile->Object().Position().y;
}

void TerrainPlayerSafety::Recover(Vec3 destination) {
    // An enabled controller is switched off around the move and then on again; one that was off
    // stays off.
    auto* controller = player->Get<engine::CharacterController>();
    const bool pausesController = controller && controller->IsEnabled();
    if (pausesController)
        controller->SetEnabled(false);
    player->SetPosition(destination);
    if (pausesController)
        controller->SetEnabled(true);

    if (auto* body = player->Get<engine::RigidBody>())
        body->LinearVelocity = body->AngularVelocity = Vec3(0);
    Service<engine::Physics>().SyncTransforms();
    base::LogWarning("Player recovered above terrain at {0}.", engine::VectorText(destination));
}

}  // namespace quarne::world
