/*
 * Places a camera at the end of an arm that trails its target. Each late update first damps the
 * lag, then sweeps a sphere from the target to the hand and from the hand back to the camera. Lag,
 * last position and extension carry over between frames.
 */
#include "engine/physics/follow_camera.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"

namespace quarne::engine {

namespace {

/// A target that leaps this far in one frame was teleported, and is not trailed.
constexpr float TeleportDistance = 5;
/// A damping time is over when 1 % of the gap is left, which takes this many half-lives.
constexpr float HalfLivesInDamping = 6.64f;
constexpr float ExtensionHalfLife = 0.08f;

}  // namespace

void FollowCamera::OnLateUpdate() {
    if (!Target)
        return;
    const Quat look = Target->Rotation();
    const Quat heading = YawRotation(YawOf(look));
    TrailTarget(heading);

    const Vec3 pivot = Target->Position();
    // Side 0 mirrors the sideways offset to the left, 0.5 cancels it and 1 keeps it on the right.
    const Vec3 shoulder = heading * (ShoulderOffset * Vec3(Lerp(-1.0f, 1, CameraSide), 1, 1));
    const Vec3 wantedHand = pivot + lag + shoulder + look * Up * VerticalArmLength;
    const Vec3 hand = Lerp(pivot, wantedHand, FreeShare(pivot, wantedHand));

    const Vec3 back = look * Forward * -CameraDistance;
    const float free = FreeShare(hand, hand + back);
    // The minimum shortens the arm at once: from 1 to 0.4 when only 0.4 is free. When all is free
    // again, a blend of 0.5 brings it back to 0.7 first.
    extension = std::min(free, Lerp(extension, free, HalfLifeBlend(Time().UnscaledDelta, ExtensionHalfLife)));

    Object().SetPose(hand + back * extension, look);
    if (auto* camera = Camera::Main(GetEngine())) {
        camera->Object().SetPose(Object().Position(), look);
        camera->FieldOfView = FieldOfView;
    }
}

void FollowCamera::TrailTarget(Quat heading) {
    const Vec3 position = Target->Position();
    // In the first frame there is no last position, so the target counts as not having moved.
    const Vec3 moved = position - std::exchange(lastTargetPosition, position).value_or(position);
    // Subtracting the movement leaves the arm's start where it was in the world; turning the lag
    // into the heading's space lets each axis have its own damping.
    Vec3 localLag = glm::length(moved) < TeleportDistance ? glm::conjugate(heading) * (lag - moved) : Vec3(0);
    for (int axis = 0; axis < Vec3::length(); ++axis)
        localLag[axis] *= 1 - HalfLifeBlend(Time().UnscaledDelta, Damping[axis] / HalfLivesInDamping);
    lag = heading * localLag;
}

float FollowCamera::FreeShare(Vec3 from, Vec3 to) const {
    const float distance = glm::distance(from, to);
    if (distance <= 0)
        return 1;
    const auto hit = Service<Physics>().SphereCast({from, (to - from) / distance}, CameraRadius, distance,
                                                   {.Ignored = &Target->Root()});
    return hit ? hit->Distance / distance : 1;
}

}  // namespace quarne::engine
