/*
 * Switching between kinematic and dynamic rebuilds the colliders found on the object, and so does
 * enabling or disabling the body, while an impulse only changes the velocity.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::engine {

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) != value)
        RebuildColliders();
}

// Mass() is never below 0.001, so a mass of 0 cannot divide by zero; 10 newton seconds on 2
// kilograms add 5 metres a second.
void RigidBody::AddImpulse(Vec3 impulse) {
    if (!kinematic)
        LinearVelocity += impulse / Mass();
}

void RigidBody::RebuildColliders() {
    for (auto* collider : Object().GetAll<Collider>())
        collider->Rebuild();
}

}  // namespace quarne::engine
