/*
 * Ties one collider to a Bullet body and carries poses and velocities between the two.
 * FollowObject brings changes of the scene object into Bullet; BeforeStep and AfterStep wrap a
 * simulation step and need a driving rigid body, as they use it unchecked. The queries run on
 * convex pieces, which are the shape itself or, for terrain, the triangles near the query; only a
 * terrain ray goes straight to the height field.
 */
#include "engine/physics/bullet/collision_body.hpp"

#include "engine/physics/bullet/collision_world.hpp"
#include "engine/physics/bullet/height_field_shape.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace quarne::engine {

namespace {

constexpr double Gravity = 9.81;
constexpr double Friction = 0.7;
constexpr double AngularDamping = 0.2;

struct ShapeMaker {
    using Made = std::unique_ptr<btCollisionShape>;

    Made operator()(const Collider::Box& box) const {
        return std::make_unique<SharpBox>(ToBullet(glm::abs(box.Size) * Scale / 2.0f));
    }
    Made operator()(const Collider::Sphere& sphere) const {
        // A sphere cannot be stretched, so the largest scale decides.
        return std::make_unique<btSphereShape>(std::abs(sphere.Radius) * std::max({Scale.x, Scale.y, Scale.z}));
    }
    Made operator()(const Collider::Capsule& capsule) const {
        const float radius = std::abs(capsule.Radius) * std::max(Scale.x, Scale.z);
        // Bullet counts a capsule's height without its caps: height 2 and radius 0.5 leave 1. One
        // too short for its caps becomes a sphere.
        return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, capsule.Height * Scale.y - 2 * radius));
    }
    Made operator()(const Collider::Terrain& terrain) const {
        return std::make_unique<HeightFieldShape>(terrain.Heights);
    }

    Vec3 Scale;
};

// Of several colliders on one object, only the one that Get returns is driven, so that a rigid
// body does not steer two Bullet bodies at once.
RigidBody* BodyMovedBy(Collider& collider) {
    auto* body = collider.Object().Get<RigidBody>();
    const bool moves = body && body->IsActiveAndEnabled() && !body->IsKinematic();
    return moves && collider.Object().Get<Collider>() == &collider ? body : nullptr;
}

}  // namespace

CollisionBody::CollisionBody(CollisionWorld& home, Collider& collider)
    : world(home), owner(collider), driven(BodyMovedBy(collider)) {
    native.setUserPointer(this);
    native.setFriction(Friction);
    native.setDamping(0, AngularDamping);
    // A trigger still takes part in overlap detection, but pushes nothing.
    if (owner.IsTrigger())
        native.setCollisionFlags(native.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Reshape goes first, since Place needs the scale it stores, and the world receives the body
    // only once it has a shape and a pose.
    Reshape();
    Place();
    world.Add(*this);
}

CollisionBody::~CollisionBody() {
    world.Remove(*this);
}

void CollisionBody::Reshape() {
    scale = owner.Object().Scale();
    // This frees the previous shape while the Bullet body still points at it, so the body must be
    // out of the world here, as FollowObject sees to.
    shape = std::visit(ShapeMaker{glm::abs(scale)}, owner.GetShape());
    native.setCollisionShape(shape.get());
    if (driven && !IsTerrain()) {
        btVector3 inertia;
        shape->calculateLocalInertia(driven->Mass(), inertia);
        native.setMassProps(driven->Mass(), inertia);
    }
}

void CollisionBody::Place() {
    const auto& object = owner.Object();
    poseVersion = object.PoseVersion();
    const auto rotation = ToBullet(IsTerrain() ? NoRotation : object.Rotation());
    // The signed scale is used here, unlike for the shape, so a mirrored object mirrors its centre
    // too.
    const auto offset = quatRotate(rotation, ToBullet(owner.Center() * scale));
    native.setCenterOfMassTransform(btTransform(rotation, ToBullet(object.Position()) + offset));
}

void CollisionBody::FollowObject() {
    const auto& object = owner.Object();
    if (object.Scale() != scale) {
        world.Remove(*this);
        Reshape();
        Place();
        world.Add(*this);
    } else if (object.PoseVersion() != poseVersion) {
        Place();
        world.RefreshBounds(*this);
        // A sleeping body would otherwise stay where it was put, even in mid-air.
        if (IsDynamic())
            native.activate();
    }
}

void CollisionBody::BeforeStep() {
    const btVector3 gravity(0, driven->UseGravity ? -Gravity : 0, 0);
    // AfterStep stored these same converted values, so a difference means that someone set a
    // velocity since. Waking the body only then lets it fall asleep.
    const bool disturbed = driven->LinearVelocity != FromBullet(native.getLinearVelocity()) ||
                           driven->AngularVelocity != FromBullet(native.getAngularVelocity()) ||
                           (gravity - native.getGravity()).length2() > 0;
    if (!disturbed)
        return;
    native.setGravity(gravity);
    native.setLinearVelocity(ToBullet(driven->LinearVelocity));
    native.setAngularVelocity(ToBullet(driven->AngularVelocity));
    native.activate();
}

void CollisionBody::AfterStep() {
    driven->LinearVelocity = FromBullet(native.getLinearVelocity());
    driven->AngularVelocity = FromBullet(native.getAngularVelocity());
    if (!native.isActive())
        return;
    const auto& pose = native.getWorldTransform();
    const auto turn = pose.getRotation();
    // Undoes the offset from Place: with centre (0, 1, 0), scale 2 and no rotation, a body at (10,
    // 2, 0) puts the object at (10, 0, 0).
    owner.Object().SetPose(FromBullet(pose(-ToBullet(owner.Center() * scale))),
                           Quat(turn.w(), turn.x(), turn.y(), turn.z()));
    // Without this, FollowObject would take the step's own result for an outside move, place the
    // body again and wake it.
    poseVersion = owner.Object().PoseVersion();
}

Convex CollisionBody::AsConvex() const {
    return {static_cast<const btConvexShape&>(*shape), native.getWorldTransform()};
}

const HeightFieldShape& CollisionBody::AsHeightField() const {
    return static_cast<const HeightFieldShape&>(*shape);
}

std::optional<Impact> CollisionBody::Owned(std::optional<Impact> impact) const {
    if (impact)
        impact->Obstacle = &owner;
    return impact;
}

void CollisionBody::ForEachPiece(const Region& region, auto&& visit) const {
    if (!IsTerrain())
        return visit(AsConvex());
    const auto& origin = native.getWorldTransform().getOrigin();
    // The height field works relative to its origin, so the region is shifted there and each
    // triangle is placed back at the origin.
    AsHeightField().ForEachTriangle({region.Min - origin, region.Max - origin}, [&](const Triangle& corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the ground.
        triangle.setMargin(0);
        visit(Convex(triangle, origin));
    });
}

std::optional<Impact> CollisionBody::Raycast(const btVector3& from, const btVector3& motion) const {
    if (IsTerrain()) {
        auto impact = AsHeightField().Raycast(from - native.getWorldTransform().getOrigin(), motion);
        if (impact)
            impact->Point = from + motion * impact->Fraction;
        return Owned(impact);
    }
    // A ray is swept as a tiny sphere, since a bare point has no normal where it touches.
    const btSphereShape tip(1e-5);
    const auto impact = SweepConvex(Convex(tip, from), motion, AsConvex());
    // A fraction of 0 means that the ray began touching or inside the shape, which does not count
    // as a hit.
    return impact && impact->Fraction > 0 ? Owned(impact) : std::nullopt;
}

std::optional<Impact> CollisionBody::Sweep(const Convex& mover, const btVector3& motion) const {
    std::optional<Impact> first;
    ForEachPiece(mover.Bounds().Swept(motion),
                 [&](const Convex& piece) { KeepEarlier(first, SweepConvex(mover, motion, piece)); });
    return Owned(first);
}

bool CollisionBody::Overlaps(const Convex& probe) const {
    bool overlaps = false;
    ForEachPiece(probe.Bounds(), [&](const Convex& piece) {
        // The visit cannot be cut short, so after the first overlap the remaining pieces skip the
        // costly measuring.
        const auto gap = overlaps ? std::nullopt : MeasureGap(probe, piece);
        overlaps = overlaps || (gap && gap->Distance <= 0);
    });
    return overlaps;
}

}  // namespace quarne::engine
