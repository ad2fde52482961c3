/*
 * Wraps the player object for the input bridge, finding its components on first use and keeping
 * handles to them. A soft correction goes through the locomotion, else an active controller, else
 * the object itself, and the presentation is told both ends of the step. A hard pose places the
 * object directly, announces the break to the presentation handlers and ends by syncing the
 * physics transforms.
 */
#include "player/movement/controlled_player.hpp"

#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "player/input/player_input_state.hpp"
#include "ports/movement_records.hpp"
#include "world/player_spawn_gate.hpp"

namespace quarne::player {

using engine::Vec3;

template <class T>
T* ControlledPlayer::Resolve(engine::Handle<T>& cached) const {
    // An empty handle starts a new search, and the result is stored even from const methods, which
    // is why the handles are mutable.
    if (!cached)
        cached = PlayerComponentContracts::FindOnSelfOrParent<T>(object.Get());
    return cached.Get();
}

PlayerInputState* ControlledPlayer::Input() const {
    return Resolve(input);
}

IPlayerLocomotion* ControlledPlayer::Locomotion() const {
    return Resolve(locomotion);
}

world::PlayerSpawnGate* ControlledPlayer::Gate() const {
    return Resolve(gate);
}

engine::CharacterController* ControlledPlayer::Controller() const {
    return Resolve(controller);
}

INetworkCorrectionPresentation* ControlledPlayer::Presentation() const {
    if (!presentation)
        presentation =
            PlayerComponentContracts::FindEnabledOnSelfOrParent<INetworkCorrectionPresentation>(object.Get());
    return presentation.Get();
}

float ControlledPlayer::LookYawDegrees() const {
    // The call fills the cached handle while testing it, so the handle itself can be used right
    // after.
    return Locomotion() ? locomotion->LookYawDegrees() : BodyYawDegrees();
}

float ControlledPlayer::MovementYawDegrees() const {
    return Locomotion() ? locomotion->MovementYawDegrees() : BodyYawDegrees();
}

PlayerInputFrame ControlledPlayer::ReadInput() const {
    return Input() ? input->ReadFrame() : PlayerInputFrame{};
}

bool ControlledPlayer::IsGated() const {
    return Gate() && gate->IsClosed();
}

void ControlledPlayer::ApplySoftPosition(Vec3 position) {
    // Taken before the move, since the presentation needs the old position. The new one is read
    // back afterwards, because a controller's move need not end exactly at `position`.
    const Vec3 previous = Position();
    if (Locomotion())
        locomotion->ApplyReconciledSimulationPosition(position, /*hard=*/false);
    else if (Controller() && controller->IsActiveAndEnabled())
        controller->Move(position - previous);
    else
        object->SetPosition(position);

    if (Presentation())
        presentation->ApplySimulationCorrection(previous, Position(), /*hard=*/false);
}

// Controllers and rigid bodies follow their object, so placing the object places them.
void ControlledPlayer::ApplyHardPose(const HardPose& pose) {
    // With a locomotion, turning the object is left to its orientation source.
    object->SetPose(pose.Position, Locomotion() ? object->Rotation() : engine::YawRotation(pose.YawDegrees));
    if (auto* body = object->GetInParents<engine::RigidBody>(); body && pose.ClearVelocity)
        body->LinearVelocity = body->AngularVelocity = Vec3(0);
    // The handle was filled by the `Locomotion()` call that chose the rotation above, if there is
    // such a part.
    if (locomotion && pose.ApplyViewYaw)
        locomotion->SetLookYaw(pose.YawDegrees);

    // Without `ApplyViewYaw` the handlers get the yaw the view really has: a pose yaw of 90 with a
    // look yaw of 30 announces 30.
    AnnounceDiscontinuity(pose.ApplyViewYaw ? pose.YawDegrees : LookYawDegrees());
    if (locomotion && pose.ClearVelocity)
        locomotion->ResetMotionState();
    object->GetEngine().Service<engine::Physics>().SyncTransforms();
}

void ControlledPlayer::ApplyVerticalState(const ports::MovementReconciliation& reconciliation) {
    // Without a locomotion there is nothing to hold this state, and it is dropped.
    if (Locomotion()) {
        locomotion->ApplyAuthoritativeVerticalState(reconciliation.AuthoritativeVerticalVelocity,
                                                    reconciliation.AuthoritativeGrounded,
                                                    reconciliation.AuthoritativeJumpLatched);
    }
}

void ControlledPlayer::AnnounceDiscontinuity(float yawDegrees) {
    if (Presentation())
        presentation->ClearCorrection();
    for (auto* handler : object->GetAll<IPlayerPresentationDiscontinuityHandler>()) {
        // Disabled handlers are skipped. The reference cast requires every handler to be a
        // component, and throws `std::bad_cast` for one that is not.
        if (dynamic_cast<const engine::Component&>(*handler).IsActiveAndEnabled())
            handler->OnPresentationDiscontinuity(yawDegrees);
    }
}

}  // namespace quarne::player
