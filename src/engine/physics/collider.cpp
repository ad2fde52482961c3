/*
 * Represents an enabled collider by one CollisionBody, which Rebuild replaces whenever settings or
 * the enabled state change. Mere movement keeps the body and goes through FollowObject.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/bullet/collision_body.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    trigger = value;
    Rebuild();
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    Rebuild();
}

RigidBody* Collider::AttachedBody() const {
    return Object().GetInParents<RigidBody>();
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!body)
        return std::nullopt;
    FollowObject();
    // The direction must have unit length for the reported distance to be right.
    return ToHit(body->Raycast(ToBullet(ray.Origin), ToBullet(ray.Direction) * maxDistance), maxDistance);
}

void Collider::Rebuild() {
    body.reset();
    if (!IsActiveAndEnabled())
        return;
    auto& physics = Service<Physics>();
    body = std::make_unique<CollisionBody>(*physics.world, *this);
    // Forgetting the synced frame makes the next query sync again, even within the same frame.
    physics.syncedFrame.reset();
}

void Collider::FollowObject() {
    if (body)
        body->FollowObject();
}

}  // namespace quarne::engine
