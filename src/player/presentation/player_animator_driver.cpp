/*
 * Feeds the player's motion to the animator's parameters, at the pace at which the animator runs
 * instead of in every frame. Each drive finds the motion source and the animator, takes one
 * snapshot and compares it with the previous one to detect take-off and landing. Parameters are
 * addressed by slot, which indexes the names and the resolved ids alike.
 */
#include "player/presentation/player_animator_driver.hpp"

#include "base/text.hpp"
#include "player/movement/local_player_input_bridge.hpp"
#include "player/presentation/player_model_binding.hpp"

namespace quarne::player {

PlayerAnimatorDriver::PlayerAnimatorDriver() : Component(ExecutionOrder::AnimatorDriver) {
    for (const auto& parameter : Parameters)
        parameterNames.emplace_back(parameter.DefaultName);
}

void PlayerAnimatorDriver::OnUpdate() {
    // Skipped frames are added up, so damping covers the whole gap: after three frames of 0.02 s
    // it gets 0.06 s.
    undrivenSeconds += Time().Delta;
    // The animator is asked for its next run only once the last wait is over. Without an animator
    // the wait is not extended, so the search below goes on in each frame.
    if (Time().Now >= restsUntil && animator)
        restsUntil = animator->NextRun();
    if (Time().Now < restsUntil)
        return;
    drivenSeconds = std::exchange(undrivenSeconds, 0);

    ResolveMotionSource();
    ResolveAnimator();
    if (!animator || !motionSource)
        return;
    const auto now = ReadMotion();
    // Stores the new sample and hands over the old one. The first sample is compared with itself,
    // so it fires neither jump nor landing.
    Drive(now, std::exchange(previous, now).value_or(now));
}

// The local locomotion knows no water, so only the server can say that the own character swims.
PlayerMotionSnapshot PlayerAnimatorDriver::ReadMotion() const {
    auto motion = motionSource->ReadMotionSnapshot();
    if (bridge && bridge->AuthoritativeMovementMode() == protocol::AuthoritativeMovementMode::Swimming) {
        motion.State = PlayerLocomotionState::SwimmingSurface;
        motion.Grounded = false;
    }
    return motion;
}

void PlayerAnimatorDriver::ResolveMotionSource() {
    // A source is kept until it is gone or disabled; then the nearest enabled one takes over.
    if (motionBehaviour && motionBehaviour->IsActiveAndEnabled())
        return;
    motionSource = PlayerComponentContracts::FindEnabledOnSelfOrParent<IPlayerMotionSource>(&Object());
    motionBehaviour = dynamic_cast<engine::Component*>(motionSource.Get());
    bridge = Object().GetInParents<LocalPlayerInputBridge>();
    // A sample from another source could look like a jump or a landing.
    previous.reset();
}

void PlayerAnimatorDriver::ResolveAnimator() {
    if (!modelBinding)
        modelBinding = Object().Get<PlayerModelBinding>();
    // The bound model's animator replaces whichever was in use, so a change of model is picked up
    // here. The search among the children is only for when there is none.
    if (modelBinding && modelBinding->HasModel() && animator != modelBinding->Animator())
        animator = modelBinding->Animator();
    if (!animator && autoFindAnimatorInChildren)
        animator = Object().GetInChildren<engine::Animator>(engine::Search::All);
    // Ids are looked up once for each new animator, since they were resolved against that
    // animator.
    if (!animator || animator == cachedAnimator)
        return;

    cachedAnimator = animator;
    for (std::size_t index = 0; index < Parameters.size(); ++index) {
        const auto& name = parameterNames[index];
        // A blank name leaves the slot without an id, and the setters below skip such slots.
        parameterIds[index] =
            base::IsBlank(name) ? std::nullopt : animator->FindParameter(name, Parameters[index].Kind);
    }
}

void PlayerAnimatorDriver::Drive(const PlayerMotionSnapshot& now, const PlayerMotionSnapshot& before) {
    const bool swimming =
        now.State == PlayerLocomotionState::SwimmingSurface || now.State == PlayerLocomotionState::SwimmingUnderwater;
    const bool airborne = !swimming && !now.Grounded;
    // Vertical speeds within the threshold count as neither jumping nor free fall.
    const bool jumping = airborne && now.VerticalVelocity > airborneVelocityThreshold;
    // Swimming clears the grounded flag, so stepping from water onto ground also counts as a
    // landing.
    const bool landed = now.Grounded && !before.Grounded;

    SetFloat(Slot::Speed, now.PlanarSpeed, speedDampTime);
    SetFloat(Slot::NormalizedSpeed, now.NormalizedSpeed, speedDampTime);
    SetFloat(Slot::MoveX, now.MoveInput.x, directionDampTime);
    SetFloat(Slot::MoveY, now.MoveInput.y, directionDampTime);
    SetFloat(Slot::VerticalVelocity, now.VerticalVelocity);
    // The fall speed comes from the sample before, since the ground may already have stopped the
    // fall. Falling at -6 gives 6, and the next drive resets it to 0.
    SetFloat(Slot::LandingSpeed, landed ? std::max(0.0f, -before.VerticalVelocity) : 0);

    SetBool(Slot::Grounded, now.Grounded);
    SetBool(Slot::Sprinting, now.Sprinting);
    SetBool(Slot::Swimming, swimming);
    SetBool(Slot::Jumping, jumping);
    SetBool(Slot::FreeFall, airborne && now.VerticalVelocity < -airborneVelocityThreshold);

    // Needs ground in the last sample, so it fires once at take-off; walking off a ledge does not
    // rise and fires nothing.
    if (before.Grounded && jumping)
        Fire(Slot::Jump);
    if (landed)
        Fire(Slot::Land);
}

void PlayerAnimatorDriver::SetFloat(Slot slot, float value, float dampTime) {
    if (const auto& id = parameterIds[static_cast<std::size_t>(slot)])
        animator->SetFloat(*id, value, dampTime, drivenSeconds);
}

void PlayerAnimatorDriver::SetBool(Slot slot, bool value) {
    if (const auto& id = parameterIds[static_cast<std::size_t>(slot)])
        animator->SetBool(*id, value);
}

void PlayerAnimatorDriver::Fire(Slot slot) {
    if (const auto& id = parameterIds[static_cast<std::size_t>(slot)])
        animator->SetTrigger(*id);
}

}  // namespace quarne::player
