#pragma once

#include "engine/physics/bullet/convex.hpp"
#include "engine/scene/handle.hpp"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace quarne::engine {

class CollisionWorld;
class HeightFieldShape;
class RigidBody;

/// What stands for an enabled collider in the collision world.
class CollisionBody {
public:
    CollisionBody(CollisionWorld& home, Collider& collider);
    CollisionBody(const CollisionBody&) = delete;
    CollisionBody& operator=(const CollisionBody&) = delete;
    ~CollisionBody();

    Collider& Owner() const { return owner; }
    btRigidBody& Native() { return native; }
    bool IsTerrain() const { return shape->isConcave(); }
    bool IsDynamic() const { return !native.isStaticObject(); }

    void FollowObject();

    // For dynamic bodies: hand the rigid body's state to the simulation, and take it back.
    void BeforeStep();
    void AfterStep();

    std::optional<Impact> Raycast(const btVector3& from, const btVector3& motion) const;
    std::optional<Impact> Sweep(const Convex& mover, const btVector3& motion) const;
    bool Overlaps(const Convex& probe) const;
    /// Not for terrain.
    Convex AsConvex() const;

private:
    void Reshape();
    void Place();
    const HeightFieldShape& AsHeightField() const;
    std::optional<Impact> Owned(std::optional<Impact> impact) const;
    /// Visits the body itself, or the triangles of terrain that lie in the region.
    void ForEachPiece(const Region& region, auto&& visit) const;

    CollisionWorld& world;
    Collider& owner;
    /// Set when the simulation moves this body.
    Handle<RigidBody> driven;
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody native{0, nullptr, nullptr};
    Vec3 scale{1};
    std::uint32_t poseVersion = 0;
};

}  // namespace quarne::engine
