/*
 * Keeps one world-space error for the camera and one for the body. Soft corrections add to both,
 * each late update shrinks them and writes them onto the targets' local positions, and a hard
 * correction or a discontinuity zeroes them. The targets' resting positions are the base for every
 * write.
 */
#include "player/presentation/local_player_reconciliation_presentation.hpp"

#include "player/presentation/player_presentation_rig.hpp"

namespace quarne::player {

namespace {

constexpr float ShortestHalfLife = 0.001f;
/// Below one millimetre an offset is gone.
constexpr float SmallestOffsetSquared = 1e-6f;

}  // namespace

void LocalPlayerReconciliationPresentation::OnCreate() {
    if (!body.Target)
        body.Target = Object().FindChild(PlayerPresentationRig::PresentationRootName);
    // Besides zeroing the errors, this records the resting place of the targets already set.
    ClearCorrection();
}

void LocalPlayerReconciliationPresentation::Configure(engine::SceneObject* cameraTarget) {
    // Back to rest first, or an offset that is still fading would become part of the new resting place.
    if (camera.Target && camera.BaseLocalPosition)
        camera.Target->SetLocalPosition(*camera.BaseLocalPosition);
    camera.Target = cameraTarget;
    camera.BaseLocalPosition.reset();
    // Records the new target's resting place at once; any error still fading carries over to it.
    camera.Apply();
}

void LocalPlayerReconciliationPresentation::ApplySimulationCorrection(engine::Vec3 previousSimulationPosition,
                                                                      engine::Vec3 correctedSimulationPosition,
                                                                      bool hard) {
    if (hard)
        return ClearCorrection();
    // A jump from x = 2 to x = 1.5 adds +0.5, which keeps the visible object at 2 for now.
    for (auto* offset : {&camera, &body})
        offset->Add(previousSimulationPosition - correctedSimulationPosition);
}

void LocalPlayerReconciliationPresentation::ClearCorrection() {
    for (auto* offset : {&camera, &body}) {
        offset->ErrorWorld = engine::Vec3(0);
        offset->Apply();
    }
}

void LocalPlayerReconciliationPresentation::OnLateUpdate() {
    for (auto* offset : {&camera, &body}) {
        // Unscaled time lets the offset fade at the same pace when game time is slowed or stopped.
        offset->Decay(Time().UnscaledDelta);
        offset->Apply();
    }
}

void LocalPlayerReconciliationPresentation::FadingOffset::Add(engine::Vec3 error) {
    // Corrections that arrive during a fade add up, so the limit applies to the sum.
    ErrorWorld += error;
    if (MaxOffset > 0)
        ErrorWorld = engine::ClampLength(ErrorWorld, MaxOffset);
}

void LocalPlayerReconciliationPresentation::FadingOffset::Decay(float seconds) {
    // The fade does not depend on the frame rate: with a half-life of 0.1 s, one step of 0.05 s
    // leaves 0.707, and two leave 0.5. The lower bound avoids dividing by zero.
    ErrorWorld *= std::exp2(-seconds / std::max(HalfLife, ShortestHalfLife));
    if (engine::LengthSquared(ErrorWorld) < SmallestOffsetSquared)
        ErrorWorld = engine::Vec3(0);
}

void LocalPlayerReconciliationPresentation::FadingOffset::Apply() {
    if (!Target)
        return;
    // Taken only once, before the first offset is written; reading it later would take in the
    // offset itself.
    if (!BaseLocalPosition)
        BaseLocalPosition = Target->LocalPosition();
    const auto* parent = Target->Parent();
    // The error is in world space but the position is local, so the parent's rotation and scale
    // are undone.
    const auto local = parent ? glm::conjugate(parent->Rotation()) * ErrorWorld / parent->Scale() : ErrorWorld;
    Target->SetLocalPosition(*BaseLocalPosition + local);
}

}  // namespace quarne::player
