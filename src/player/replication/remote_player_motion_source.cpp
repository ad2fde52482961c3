/*
 * Turns the poses at which a remote character is drawn into a motion snapshot. Each sample is
 * compared with the one before to get a velocity, which is smoothed, turned into the body's frame
 * and stored for ReadMotionSnapshot. A change of mode rebuilds the snapshot from the same
 * velocity, and a reset clears the velocity first.
 */
#include "player/replication/remote_player_motion_source.hpp"

namespace quarne::player {

namespace {

// Keeps the divisor in RebuildSnapshot above zero when the reference speed is set to zero or less.
constexpr float SlowestReferenceSpeed = 0.1f;

// Wading counts as swimming at the surface here, although the snapshot also reports it as
// grounded.
PlayerLocomotionState StateOf(RemotePlayerMotionSource::Mode mode) {
    switch (mode) {
    case RemotePlayerMotionSource::Mode::Falling: return PlayerLocomotionState::Airborne;
    case RemotePlayerMotionSource::Mode::Wading: return PlayerLocomotionState::SwimmingSurface;
    case RemotePlayerMotionSource::Mode::Swimming: return PlayerLocomotionState::SwimmingUnderwater;
    default: return PlayerLocomotionState::Grounded;
    }
}

}  // namespace

void RemotePlayerMotionSource::ResetFromTransform(Mode mode) {
    previous = {Object().Position(), Time().Now};
    smoothedVelocity = engine::Vec3(0);
    SetMovementMode(mode);
}

void RemotePlayerMotionSource::SetMovementMode(Mode mode) {
    // Only the yaw is used, since a tilted facing would let vertical speed leak into the planar
    // part.
    RebuildSnapshot(engine::YawRotation(engine::YawOf(Object().Rotation())), mode);
}

void RemotePlayerMotionSource::ObserveRenderSample(engine::Vec3 position, engine::Quat facing, Mode mode) {
    const Sample now{position, Time().Now};
    // The first sample is compared with itself, so no time has passed and the velocity is zero.
    smoothedVelocity = VelocityAfter(std::exchange(previous, now).value_or(now), now);
    RebuildSnapshot(facing, mode);
}

engine::Vec3 RemotePlayerMotionSource::VelocityAfter(const Sample& earlier, const Sample& now) const {
    const auto moved = now.Position - earlier.Position;
    const auto seconds = static_cast<float>(now.Seconds - earlier.Seconds);
    // A jump of 4 metres, a pause of over 0.15 seconds or a second sample at the same time gives
    // zero, which also drops the smoothed past.
    if (glm::length(moved) >= teleportResetDistance || seconds <= 0 || seconds > maxVelocitySampleDelta)
        return engine::Vec3(0);

    // The exponential makes the smoothing independent of the frame rate. At a response of 18 and
    // 1/60 second it is 1 - exp(-0.3), so about 26 percent of the gap is closed. A response of
    // zero or less follows at once.
    const float response = velocityResponse > 0 ? 1 - std::exp(-velocityResponse * seconds) : 1;
    const auto velocity = engine::Lerp(smoothedVelocity, moved / seconds, response);
    // Planar jitter below the threshold is removed, but the vertical part stays, so a straight
    // fall is still seen.
    return glm::length(engine::Vec2(velocity.x, velocity.z)) < idleSpeedThreshold ? engine::Up * velocity.y : velocity;
}

void RemotePlayerMotionSource::RebuildSnapshot(engine::Quat facing, Mode mode) {
    const float fullSpeed = std::max(referenceRunSpeed, SlowestReferenceSpeed);
    // The inverse of a yaw rotation is its conjugate, which is cheaper than building the rotation anew.
    const auto inBodyFrame = glm::conjugate(facing) * smoothedVelocity;
    // The body's z becomes the second component. With a full speed of 5.4, moving at 2.7 along it
    // gives a MoveInput of (0, 0.5) and a NormalizedSpeed of 0.5.
    const engine::Vec2 planar(inBodyFrame.x, inBodyFrame.z);
    const float speed = glm::length(planar);
    snapshot = {.VelocityWorld = smoothedVelocity,
                .MoveInput = speed > idleSpeedThreshold ? engine::ClampLength(planar / fullSpeed, 1) : engine::Vec2(0),
                .PlanarSpeed = speed,
                .NormalizedSpeed = engine::Clamp01(speed / fullSpeed),
                .VerticalVelocity = smoothedVelocity.y,
                .Grounded = mode == Mode::Grounded || mode == Mode::Wading,
                .State = StateOf(mode)};
}

}  // namespace quarne::player
