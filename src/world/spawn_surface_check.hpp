#pragma once

#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "engine/scene/routine.hpp"

#include <functional>
#include <optional>
#include <string>

namespace quarne::content {
struct GeoManifest;
}

namespace quarne::engine {
class Engine;
class SceneObject;
class TerrainCollider;
class TerrainTile;
struct RaycastHit;
}  // namespace quarne::engine

namespace quarne::world {

class PlayerSpawnGate;

/// Lengths are metres.
struct SpawnSettings {
    /// From the ground up to the standing position.
    float PlayerSpawnOffset = 2;
    /// For the server's pose, and for the collider against the map.
    float AuthoritativeGroundTolerance = 2.5f;
    /// For the built terrain against the map.
    float CanonicalSurfaceTolerance = 0.15f;
    float SurfaceReadyTimeoutSeconds = 20;
    /// How far above the player a probe starts, at least.
    float SurfaceProbeHeight = 10;
    /// How long a probe is, at least.
    float SurfaceProbeDistance = 50;
    /// Physics steps in a row on which the probe must hit.
    int RequiredSurfaceConfirmations = 2;
};

/// Proves that the player will stand on the built terrain, where the map says that the ground is, and then opens the
/// spawn gate. When the server has put the player under the ground, the gate stays closed until the server corrects it.
class SpawnSurfaceCheck {
public:
    struct Observer {
        std::function<void(const std::string&)> Debug;
        std::function<void()> ProbingStarted;
    };

    SpawnSurfaceCheck(engine::SceneObject& spawned, engine::TerrainTile& built, const SpawnSettings& limits,
                      Observer watcher);

    /// Resumes on physics steps, and raises `InvalidOperation` with the reason when the ground is not proven.
    /// The check and the manifest must outlive the routine.
    engine::Routine Run(const content::GeoManifest& manifest);

private:
    void ChoosePlace(const content::GeoManifest& manifest);
    void WakeCollider();
    float CanonicalHeight(float groundY) const;
    void JudgeServerPose(float groundY);
    engine::RoutineOf<engine::Vec3> Probe();
    std::optional<engine::RaycastHit> CastDown(float provisionalY) const;
    void Confirm(engine::Vec3 ground);

    PlayerSpawnGate& Gate() const;
    float PoseTolerance() const;
    engine::Vec3 StandingOver(float groundY) const;
    void PlacePlayer(engine::Vec3 position) const;
    void SyncPhysics() const;
    [[noreturn]] void Refuse(std::string gateReason, const std::string& message) const;

    engine::Engine& engine;
    engine::Handle<engine::SceneObject> player;
    engine::Handle<engine::TerrainTile> tile;
    engine::Handle<engine::TerrainCollider> collider;
    engine::Bounds tileBounds;
    SpawnSettings settings;
    Observer observer;

    /// X and Z of the spawn point.
    engine::Vec2 place{0};
    float canonicalY = 0;
    bool keepsServerPose = false;
    bool awaitsCorrectedPose = false;
    int confirmations = 0;
};

}  // namespace quarne::world
