/*
 * Holds the player still and unseen until a caller opens the gate. Close records the state of the
 * body and renderers before switching them off, and Release puts it back. In between,
 * ConfirmVerifiedSurface stores a standing position, to which the player can be moved and against
 * which a later pose can be checked. Release does not look at that position, so the order of these
 * calls is up to the caller.
 */
#include "world/player_spawn_gate.hpp"

#include "base/log.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::world {

namespace {

using engine::Vec3;

constexpr float MinTolerance = 0.05f;

}  // namespace

void PlayerSpawnGate::Close(std::string reason) {
    closingReason = std::move(reason);
    // A second Close changes only the reason. Holding the player again would record the
    // switched-off state as the one to restore.
    if (closed)
        return;
    verifiedPosition.reset();
    HoldPlayer();
    closed = true;
    Service<engine::Physics>().SyncTransforms();
    base::LogInfo("[SPAWN GATE] CLOSED reason='{0}' pose={1}", closingReason, engine::VectorText(Object().Position()));
}

// Without a reason the present one stays. An open gate is closed.
void PlayerSpawnGate::KeepClosed(std::optional<std::string> reason) {
    Close(std::move(reason).value_or(closingReason));
}

void PlayerSpawnGate::Release() {
    if (!closed)
        return;
    LetPlayerGo();
    // Set before Released is raised, so that listeners find the gate open.
    closed = false;
    const auto previousReason = std::exchange(closingReason, {});
    Service<engine::Physics>().SyncTransforms();
    Released.Raise();
    base::LogInfo("[SPAWN GATE] OPEN previousReason='{0}' pose={1} controllerEnabled={2}", previousReason,
                  engine::VectorText(Object().Position()), held.Controller && held.Controller->IsEnabled());
}

// Opens nothing by itself. A tolerance below 0.05 is raised to it.
void PlayerSpawnGate::ConfirmVerifiedSurface(Vec3 standingPosition, float tolerance) {
    verifiedPosition = standingPosition;
    verifiedPoseTolerance = std::max(MinTolerance, tolerance);
    base::LogInfo("[SPAWN GATE] VERIFIED surface={0} tolerance={1:0.###}m", engine::VectorText(standingPosition),
                  verifiedPoseTolerance);
}

void PlayerSpawnGate::StagePresentationAtVerifiedSurface() {
    if (!closed || !verifiedPosition)
        return;
    Object().SetPosition(*verifiedPosition);
    Service<engine::Physics>().SyncTransforms();
    base::LogInfo("[SPAWN GATE] STAGED presentation at verified surface={0}", engine::VectorText(*verifiedPosition));
}

// The height has a lower limit but no upper one. With the surface at 10 and a tolerance of 0.5,
// heights of 9.6 and 30 pass and 9.4 does not. Sideways, an offset of 0.3 on both axes passes
// (0.42) and 0.4 on both does not (0.57).
bool PlayerSpawnGate::IsAuthoritativePoseCompatible(Vec3 authoritativePosition) const {
    if (!verifiedPosition)
        return false;
    const Vec3 offset = authoritativePosition - *verifiedPosition;
    return offset.y >= -verifiedPoseTolerance && std::hypot(offset.x, offset.z) <= verifiedPoseTolerance;
}

void PlayerSpawnGate::HoldPlayer() {
    // Replaces the whole record, which also empties the renderer list of an earlier closing.
    held = {.Controller = Object().GetInParents<engine::CharacterController>(),
            .Body = Object().GetInParents<engine::RigidBody>()};
    if (held.Controller)
        held.Controller->SetEnabled(false);
    if (auto* body = held.Body.Get()) {
        // Read before SetKinematic below overwrites it.
        held.BodyWasKinematic = body->IsKinematic();
        held.BodyUsedGravity = std::exchange(body->UseGravity, false);
        body->LinearVelocity = body->AngularVelocity = Vec3(0);
        body->SetKinematic(true);
    }
    for (auto* renderer : Object().GetAllInChildren<engine::Renderer>(engine::Search::All)) {
        held.RenderersAndStates.emplace_back(renderer, renderer->IsEnabled());
        renderer->SetEnabled(false);
    }
}

void PlayerSpawnGate::LetPlayerGo() {
    if (auto* body = held.Body.Get()) {
        // Movement from before or during the hold is not carried over.
        body->LinearVelocity = body->AngularVelocity = Vec3(0);
        body->SetKinematic(held.BodyWasKinematic);
        body->UseGravity = held.BodyUsedGravity;
    }
    // Unlike the body and the renderers, the controller is switched on whatever its earlier state,
    // provided that its object is active.
    if (held.Controller && held.Controller->Object().IsActiveInHierarchy())
        held.Controller->SetEnabled(true);
    for (const auto& [renderer, wasEnabled] : held.RenderersAndStates) {
        // A renderer may have been destroyed while the gate was closed.
        if (renderer)
            renderer->SetEnabled(wasEnabled);
    }
}

}  // namespace quarne::world
