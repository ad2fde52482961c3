#pragma once

#include "base/signal.hpp"
#include "engine/physics/query.hpp"

#include <optional>

namespace quarne::engine {

class CollisionWorld;
class Engine;

/// Service: answers questions about the enabled colliders and moves the rigid bodies. Main thread only.
///
/// Colliders catch up with their objects once a frame and before each physics step. Call `SyncTransforms` to query
/// something that was moved just now.
class Physics {
public:
    explicit Physics(Engine& owner);
    ~Physics();

    void SyncTransforms();

    /// A collider that the ray starts inside is not hit, and neither is terrain from below.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter = {});
    /// Moves a sphere along the ray. What it touches at the start stops it only if it moves further in.
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                         const QueryFilter& filter = {});

    /// Whether the sphere touches anything. Allocates nothing.
    bool CheckSphere(Vec3 center, float radius, const QueryFilter& filter = {});
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, const QueryFilter& filter = {});

private:
    friend class CharacterController;
    friend class Collider;

    CollisionWorld& SyncedWorld();
    void Step();

    Engine& engine;
    std::unique_ptr<CollisionWorld> world;
    /// Empty after a collider was added, whose object is often placed only afterwards.
    std::optional<std::uint64_t> syncedFrame;
    base::Subscription stepping;
};

}  // namespace quarne::engine
