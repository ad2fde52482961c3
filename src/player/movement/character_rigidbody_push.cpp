/*
 * Gives loose bodies a level impulse when the character controller on the same object hits them.
 */
#include "player/movement/character_rigidbody_push.hpp"

#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::player {

namespace {

/// A move that points further down than this treads on the body.
constexpr float SteepestPush = -0.3f;

}  // namespace

void CharacterRigidbodyPush::OnFirstFrame() {
    if (auto* controller = Object().Get<engine::CharacterController>())
        Listen(controller->Hit, [this](const engine::ControllerHit& hit) { Push(hit); });
}

void CharacterRigidbodyPush::Push(const engine::ControllerHit& hit) const {
    // A move with y = -0.5 lies below -0.3, so it pushes nothing.
    auto* body = CanPush && hit.MoveDirection.y >= SteepestPush ? hit.HitCollider->AttachedBody() : nullptr;
    // An empty layer mask, the default, matches no body. The vertical part of the move is dropped
    // without rescaling the rest.
    if (body && !body->IsKinematic() && (PushLayers & engine::LayerBit(body->Object().Layer())) != 0)
        body->AddImpulse(engine::Vec3(hit.MoveDirection.x, 0, hit.MoveDirection.z) * Strength);
}

}  // namespace quarne::player
