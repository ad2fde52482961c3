#pragma once

#include "engine/physics/query.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <optional>

/// Exact questions about two convex shapes, in double precision.
namespace quarne::engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion ToBullet(Quat rotation) {
    return btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w).normalized();
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A box along the axes.
struct Region {
    explicit Region(const btVector3& point) : Min(point), Max(point) {}
    Region(const btVector3& low, const btVector3& high) : Min(low), Max(high) {}

    /// All that this region covers on its way.
    Region Swept(const btVector3& motion) const;
    Region Grown(double margin) const;

    btVector3 Min;
    btVector3 Max;
};

/// A box without the 4 cm of rounding that Bullet gives to edges.
class SharpBox final : public btBoxShape {
public:
    explicit SharpBox(const btVector3& halfExtents);
};

/// A shape at a place in the world.
struct Convex {
    Convex(const btConvexShape& shape, const btTransform& pose) : Shape(&shape), Pose(pose) {}
    Convex(const btConvexShape& shape, const btVector3& position)
        : Convex(shape, btTransform(btMatrix3x3::getIdentity(), position)) {}

    Region Bounds() const;

    const btConvexShape* Shape;
    btTransform Pose;
};

/// The gap between a mover and an obstacle.
struct Separation {
    /// Negative when they overlap.
    double Distance;
    /// On the obstacle, and out of it.
    btVector3 Point;
    btVector3 Normal;
};

/// Where a motion was stopped.
struct Impact {
    /// The share of the motion that was free.
    double Fraction;
    btVector3 Point;
    btVector3 Normal;
    Collider* Obstacle = nullptr;
};

std::optional<Separation> MeasureGap(const Convex& mover, const Convex& obstacle);

/// A mover that already touches the obstacle is free to move along it or away from it.
std::optional<Impact> SweepConvex(Convex mover, const btVector3& motion, const Convex& obstacle);

void KeepEarlier(std::optional<Impact>& first, const std::optional<Impact>& candidate);
std::optional<RaycastHit> ToHit(const std::optional<Impact>& impact, float motionLength);

}  // namespace quarne::engine
