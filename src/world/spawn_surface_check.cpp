/*
 * Decides whether the player may be set free on a terrain tile that has just been built. `Run`
 * fixes X and Z of the spawn point, switches the tile and its collider on, compares the tile's
 * height with the map's, and then casts rays down over several physics steps until the collider
 * answers at the right height. The steps hand results on through members, so `place` and
 * `canonicalY` must be set before anything is judged or probed. A failed height check or probe
 * leaves a reason with the gate and throws.
 */
#include "world/spawn_surface_check.hpp"

#include "base/format.hpp"
#include "content/geodata/geo_manifest.hpp"
#include "content/map/native_installed_map.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/scene/scene_object.hpp"
#include "world/player_spawn_gate.hpp"

#include <algorithm>
#include <cmath>

namespace quarne::world {
namespace {

using base::Format;
using engine::Vec3;
using engine::VectorText;

// The settings count as no less than these.
constexpr float MinTerrainTolerance = 0.01f;
constexpr float MinColliderTolerance = 0.05f;
constexpr float MinPoseTolerance = 0.25f;
constexpr float MinTimeoutSeconds = 1;
constexpr float MinProbeHeight = 1;

// A probe reaches this many metres beyond the tile's range of heights.
constexpr float ReachAboveTile = 1;
constexpr float ReachBelowTile = 5;

}  // namespace

// The bounds are taken once, here, so the tile has to stand at its final position with its final
// size before the check is made.
SpawnSurfaceCheck::SpawnSurfaceCheck(engine::SceneObject& spawned, engine::TerrainTile& built,
                                     const SpawnSettings& limits, Observer watcher)
    : engine(spawned.GetEngine()), player(spawned), tile(built),
      tileBounds{built.Object().Position(), built.Object().Position() + built.Size()}, settings(limits),
      observer(std::move(watcher)) {}

engine::Routine SpawnSurfaceCheck::Run(const content::GeoManifest& manifest) {
    ChoosePlace(manifest);
    WakeCollider();
    // `SampleHeight` answers relative to the tile, so the tile's own base height is added to get a
    // world height.
    const float groundY = tile->SampleHeight({place.x, 0, place.y}) + tileBounds.Min.y;
    canonicalY = CanonicalHeight(groundY);
    if (keepsServerPose)
        JudgeServerPose(groundY);
    else
        PlacePlayer(StandingOver(groundY));

    observer.ProbingStarted();
    Gate().KeepClosed("waiting for TerrainCollider verification");
    observer.Debug("Spawn Gate закрыт: controller/gravity/input/presentation удерживаются до подтверждения "
                   "TerrainCollider.");
    Confirm(co_await Probe());
}

void SpawnSurfaceCheck::ChoosePlace(const content::GeoManifest& manifest) {
    // The server's pose is kept only with a mounted map and no default spawn. With neither, the
    // player keeps X and Z but gets a new height; a default spawn overrides the pose even on a
    // mounted map.
    keepsServerPose = engine.Service<content::NativeInstalledMap>().IsMounted() && !manifest.DefaultSpawn;
    if (manifest.DefaultSpawn) {
        place = {manifest.DefaultSpawn->X, manifest.DefaultSpawn->Y};
    } else {
        place = {player->Position().x, player->Position().z};
        observer.Debug(Format("Canonical map: preserving authoritative X/Z ({0:0.###}, {1:0.###}).", place.x, place.y));
    }

    const auto& [low, high] = tileBounds;
    if (!tile->Covers({place.x, 0, place.y}))
        throw base::InvalidOperation(Format("Spawn/probe point ({0:0.###}, {1:0.###}) is outside the current Terrain "
                                            "chunk [{2:0.###}..{3:0.###}] x [{4:0.###}..{5:0.###}].",
                                            place.x, place.y, low.x, high.x, low.z, high.z));
}

void SpawnSurfaceCheck::WakeCollider() {
    collider = tile->Object().Get<engine::TerrainCollider>();
    if (!collider)
        throw base::InvalidOperation("Созданный Terrain не содержит TerrainCollider.");
    // `CastDown` takes a disabled or inactive collider for a miss, so all three switches must be
    // on before probing.
    tile->Object().SetActive(true);
    tile->SetEnabled(true);
    collider->SetEnabled(true);
    SyncPhysics();
}

float SpawnSurfaceCheck::CanonicalHeight(float groundY) const {
    const auto& map = engine.Service<content::NativeInstalledMap>();
    // Without a map the terrain is its own reference, which leaves nothing to compare here; the
    // probe is then measured against the sampled height.
    if (!map.IsMounted())
        return groundY;
    const auto sample = map.TrySampleWorld(place.x, place.y);
    if (!sample)
        Refuse("canonical spawn sample unavailable",
               Format("Spawn Gate не может выпустить игрока: canonical map не содержит точку ({0:0.###}, {1:0.###}). "
                      "Сервер должен выполнить recovery relocation.",
                      place.x, place.y));
    // With the default tolerance of 0.15, terrain at 12.10 over a map height of 12.00 passes and
    // 12.00 is returned; terrain at 12.20 is refused.
    const float delta = std::abs(groundY - sample->HeightMeters);
    if (delta > std::max(MinTerrainTolerance, settings.CanonicalSurfaceTolerance))
        Refuse("terrain/native height mismatch",
               Format("Spawn Gate отклонил Terrain: terrainY={0:0.000}, canonicalY={1:0.###}, delta={2:0.###} m.",
                      groundY, sample->HeightMeters, delta));
    return sample->HeightMeters;
}

/// Only a pose under the ground is stale. One high above it is a swimmer's, or that of someone who left in mid-air.
void SpawnSurfaceCheck::JudgeServerPose(float groundY) {
    const float playerY = player->Position().y;
    const float expectedY = StandingOver(canonicalY).y;
    // The difference is signed, so height above the standing point does not count. With the
    // defaults and ground at 10, the expected Y is 12: a player at 9 is 3 under it, more than 2.5,
    // and stale; at 9.5 he is not, nor at 40.
    awaitsCorrectedPose = expectedY - playerY > PoseTolerance();
    if (!awaitsCorrectedPose)
        return;
    Gate().KeepClosed("waiting for corrected authoritative activation pose");
    observer.Debug(Format("Spawn Gate: authoritative pose is stale, but terrain verification will continue. "
                          "playerY={0:0.###}; groundY={1:0.###}; expectedStandingY={2:0.###}; delta={3:0.###}m.",
                          playerY, groundY, expectedY, expectedY - playerY));
}

/// The point where the collider was hit often enough in a row, and close enough to the map's ground.
engine::RoutineOf<Vec3> SpawnSurfaceCheck::Probe() {
    // Kept from before the loop, because `PlacePlayer` below may change the player's height and
    // the rays should start from the same place each time.
    const float provisionalY = player->Position().y;
    co_await engine::NextPhysicsStep();
    const double deadline =
        engine.Time().UnscaledNow + std::max(MinTimeoutSeconds, settings.SurfaceReadyTimeoutSeconds);
    std::string lastHit;
    for (; engine.Time().UnscaledNow < deadline; co_await engine::NextPhysicsStep()) {
        SyncPhysics();
        const auto hit = CastDown(provisionalY);
        if (!hit) {
            confirmations = 0;
            continue;
        }
        lastHit = Format(" Последнее попадание: {0}.", VectorText(hit->Point));
        // Hit, miss, hit, hit counts 1, 0, 1, 2: with the default of two, the fourth step is the
        // first whose height is judged.
        if (++confirmations < settings.RequiredSurfaceConfirmations)
            continue;

        // The height is corrected before the comparison, so a mismatch still leaves the player
        // over the latest hit.
        if (!keepsServerPose)
            PlacePlayer(StandingOver(hit->Point.y));
        const float delta = std::abs(hit->Point.y - canonicalY);
        if (delta <= std::max(MinColliderTolerance, settings.AuthoritativeGroundTolerance))
            co_return hit->Point;
        confirmations = 0;
        observer.Debug(Format("Spawn Gate: collider/native mismatch {0:0.###} m; hitY={1:0.###}; canonicalY={2:0.###}.",
                              delta, hit->Point.y, canonicalY));
    }
    Refuse("TerrainCollider verification timed out",
           Format("TerrainCollider не подтвердил поверхность под точкой появления за {0:0.#} сек.{1}",
                  settings.SurfaceReadyTimeoutSeconds, lastHit));
}

std::optional<engine::RaycastHit> SpawnSurfaceCheck::CastDown(float provisionalY) const {
    if (!collider || !collider->IsActiveAndEnabled())
        return std::nullopt;
    // Tile from 0 to 80, player at 12, default settings: the start is max(22, 81) = 81 and the
    // length max(50, 81 - 0 + 5) = 86, so the ray ends at -5, below the tile.
    const float originY = std::max(provisionalY + std::max(MinProbeHeight, settings.SurfaceProbeHeight),
                                   tileBounds.Max.y + ReachAboveTile);
    const float length = std::max(settings.SurfaceProbeDistance, originY - tileBounds.Min.y + ReachBelowTile);
    return collider->Raycast({{place.x, originY, place.y}, engine::Down}, length);
}

void SpawnSurfaceCheck::Confirm(Vec3 ground) {
    // Must precede the staging, which moves the player to the point confirmed here.
    Gate().ConfirmVerifiedSurface(StandingOver(ground.y), PoseTolerance());
    observer.Debug(Format("Физическая поверхность подтверждена: point={0}; confirmations={1}; authoritativePose={2}; "
                          "player={3}; colliderDelta={4:0.###}m",
                          VectorText(ground), confirmations, keepsServerPose, VectorText(player->Position()),
                          std::abs(ground.y - canonicalY)));
    if (!awaitsCorrectedPose)
        return Gate().Release();
    Gate().StagePresentationAtVerifiedSurface();
    Gate().KeepClosed("surface ready; waiting for corrected authoritative pose");
    observer.Debug("Spawn Gate: Terrain/Collider готовы. Игрок временно припаркован на verified surface, но "
                   "input/physics остаются закрыты до server-authoritative reconciliation.");
}

PlayerSpawnGate& SpawnSurfaceCheck::Gate() const {
    return player->GetOrAdd<PlayerSpawnGate>();
}

float SpawnSurfaceCheck::PoseTolerance() const {
    return std::max(MinPoseTolerance, settings.AuthoritativeGroundTolerance);
}

Vec3 SpawnSurfaceCheck::StandingOver(float groundY) const {
    return {place.x, groundY + settings.PlayerSpawnOffset, place.y};
}

void SpawnSurfaceCheck::PlacePlayer(Vec3 position) const {
    player->SetPose(position, engine::NoRotation);
    SyncPhysics();
}

void SpawnSurfaceCheck::SyncPhysics() const {
    engine.Service<engine::Physics>().SyncTransforms();
}

// The gate takes its reason first, since nothing after the throw runs. `CanonicalHeight` relies on
// this not returning when it goes on to read the sample.
void SpawnSurfaceCheck::Refuse(std::string gateReason, const std::string& message) const {
    Gate().KeepClosed(std::move(gateReason));
    throw base::InvalidOperation(message);
}

}  // namespace quarne::world
