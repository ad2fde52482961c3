/*
 * Turns look input into angles and writes them to the scene. Each update adds the look to the
 * target yaw and pitch, eases the rendered pitch towards its target, and then sets both rotations.
 * The yaw has no smoothed copy, so readers of the look direction and the player's rotation agree.
 */
#include "player/camera/third_person_camera_controller.hpp"

#include "player/input/player_input_state.hpp"

namespace quarne::player {

namespace {

constexpr float FullTurn = 360;
constexpr float SmallestLookSquared = 1e-6f;
/// The pitch limits keep the horizon between them and stop short of the poles.
constexpr float NarrowestPitchLimit = 0.1f;
constexpr float WidestPitchLimit = 89.9f;

}  // namespace

float ThirdPersonCameraController::HalfLifeBlend(float halfLife, float dt) {
    return dt <= 0 ? 1 : engine::HalfLifeBlend(dt, halfLife);
}

float ThirdPersonCameraController::NormalizeSignedAngle(float angle) {
    // The half turn is added before wrapping and removed after it: 270 becomes 450, wraps to 90
    // and ends as -90.
    return engine::Repeat(angle + FullTurn / 2, FullTurn) - FullTurn / 2;
}

void ThirdPersonCameraController::OnCreate() {
    input = Object().Get<PlayerInputState>();
    Initialize();
}

void ThirdPersonCameraController::Initialize() {
    const float pitch = cameraTarget ? engine::PitchOf(cameraTarget->LocalRotation()) : 0;
    targetYaw = engine::YawOf(Object().Rotation());
    // Both pitches start equal, so the camera does not swing into place on the first frames.
    renderPitch = targetPitch = engine::Clamp(pitch, bottomClamp, topClamp);
    ApplyRotations();
}

void ThirdPersonCameraController::OnUpdate() {
    const auto look = input ? input->ReadFrame().Look : engine::Vec2(0);
    // Compares squared lengths, so a look shorter than 0.001 is ignored.
    if (engine::LengthSquared(look) > SmallestLookSquared) {
        targetYaw = engine::Repeat(targetYaw + look.x, FullTurn);
        // Subtracted because a positive pitch looks down, so a positive `look.y` tilts the view
        // up.
        targetPitch = engine::Clamp(targetPitch - look.y, bottomClamp, topClamp);
    }
    // Unscaled time keeps the easing independent of the game's time scale. With a half-life of
    // 0.025, a frame of 0.05 closes three quarters of the gap.
    renderPitch += (targetPitch - renderPitch) * HalfLifeBlend(orbitHalfLife, Time().UnscaledDelta);
    ApplyRotations();
}

void ThirdPersonCameraController::ApplyRotations() {
    Object().SetRotation(engine::YawRotation(targetYaw));
    if (cameraTarget)
        cameraTarget->SetLocalRotation(engine::AxisRotation(renderPitch, engine::Right));
}

void ThirdPersonCameraController::SetLookYaw(float yawDegrees) {
    targetYaw = engine::Repeat(yawDegrees, FullTurn);
    Object().SetRotation(engine::YawRotation(targetYaw));
}

void ThirdPersonCameraController::ApplyPresentationProfile(float minPitch, float maxPitch, float lookOrbitHalfLife) {
    // The lower limit always ends up negative and the upper one positive, so the range cannot
    // invert: a `minPitch` of 10 becomes -0.1.
    bottomClamp = engine::Clamp(minPitch, -WidestPitchLimit, -NarrowestPitchLimit);
    topClamp = engine::Clamp(maxPitch, NarrowestPitchLimit, WidestPitchLimit);
    orbitHalfLife = std::max(0.0f, lookOrbitHalfLife);
    targetPitch = engine::Clamp(targetPitch, bottomClamp, topClamp);
    renderPitch = engine::Clamp(renderPitch, bottomClamp, topClamp);
}

void ThirdPersonCameraController::Configure(engine::SceneObject* target, float minPitch, float maxPitch) {
    cameraTarget = target;
    // The limits go first, because `Initialize` clamps the new target's pitch to them. Passing
    // `orbitHalfLife` back in leaves the smoothing unchanged.
    ApplyPresentationProfile(minPitch, maxPitch, orbitHalfLife);
    Initialize();
}

}  // namespace quarne::player
