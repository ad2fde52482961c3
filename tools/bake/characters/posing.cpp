/*
 * Gives the character recipes their tools for posing: easing and wave functions, the path of a
 * foot through a step, and a solver that bends a leg to reach a point. Joint positions at rest are
 * in the model's space, while a pose holds turns relative to the parent joint, so the solver goes
 * up the chain to find the hip and turns its results back into relative ones.
 */
#include "bake/characters/posing.hpp"

#include <algorithm>

namespace quarne::bake {

namespace {

constexpr float FramesPerSecond = 30;
constexpr int FewestIntervals = 32;
/// How much of the ground's speed a foot has as it leaves the ground, and as it meets it again.
constexpr float TakeOffDrag = 0.55f;
constexpr float TouchDownDrag = 0.3f;

struct Placement {
    vec3 Position;
    quat Rotation;
};

Placement InModelSpace(const std::vector<Joint>& joints, const Pose& pose, int index) {
    const auto& joint = joints[index];
    if (joint.Parent < 0)
        return {joint.Position + pose[index].Offset, pose[index].Rotation};
    const auto parent = InModelSpace(joints, pose, joint.Parent);
    // Rest positions carry no rotation, so their difference is the bone as seen from the unturned
    // parent.
    const auto offset = joint.Position - joints[joint.Parent].Position + pose[index].Offset;
    return {parent.Position + parent.Rotation * offset, parent.Rotation * pose[index].Rotation};
}

/// The rotation that lays a hanging bone along a direction, with its X axis on the hinge.
quat Aim(vec3 direction, vec3 hinge) {
    // The matrix is a pure rotation only if the hinge has length 1 and is square to the direction.
    const auto up = -glm::normalize(direction);
    return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
}

}  // namespace

quat Turn(float pitch, float yaw, float roll) {
    // Applied from right to left: roll, then pitch, then yaw about the upright axis.
    return glm::angleAxis(glm::radians(yaw), vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitch), vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(roll), vec3(0, 0, 1));
}

float Wave(float phase) {
    return std::sin(phase * glm::two_pi<float>());
}

float Curve(float time, std::initializer_list<glm::vec2> keys) {
    // Finds the first key after the time. Before the first key and after the last the end values
    // hold; at least one key is required.
    const auto* next = std::ranges::find_if(keys, [&](glm::vec2 key) { return key.x > time; });
    if (next == keys.begin())
        return next->y;
    const auto last = *(next - 1);
    return next == keys.end() ? last.y : glm::mix(last.y, next->y, glm::smoothstep(last.x, next->x, time));
}

Clip SampleClip(std::string name, float seconds, const std::function<Pose(float phase)>& poseAt) {
    Clip clip{std::move(name), seconds};
    // A clip of 0.35 s gets 32 intervals and one of 7 s gets 210. Both ends are sampled, so there
    // is one frame more.
    const int intervals = std::max(FewestIntervals, static_cast<int>(seconds * FramesPerSecond));
    for (int frame = 0; frame <= intervals; ++frame)
        clip.Frames.push_back(poseAt(static_cast<float>(frame) / static_cast<float>(intervals)));
    return clip;
}

float Footfall::Stage(float phase) const {
    // Shifts the phase so that touch-down falls on 0. With a share of 0.48, phase 0 gives 0.24 and
    // so stage 0.
    const float sinceTouchDown = glm::fract(phase + StanceShare / 2);
    return sinceTouchDown < StanceShare ? 2 * sinceTouchDown / StanceShare - 1
                                        : 1 + (sinceTouchDown - StanceShare) / (1 - StanceShare);
}

vec3 Footfall::Offset(float phase) const {
    const float stride = Speed * CycleSeconds;
    const float reach = stride * StanceShare / 2;
    const float stage = Stage(phase);
    if (stage <= 1)
        return {0, 0, -stage * reach};

    const float swung = stage - 1;
    const float ahead = 1 - swung;
    // Zero at both ends, so the foot still leaves at -reach and lands at reach. Only its speed
    // there changes, as the easing alone would stop it dead.
    const float drag = stride * (1 - StanceShare) * swung * ahead * (TouchDownDrag * swung - TakeOffDrag * ahead);
    // Highest early on, while the heel trails.
    return {0, Lift * Wave(std::pow(swung, 0.8f) / 2),
            glm::mix(-reach, reach, glm::smoothstep(0.0f, 1.0f, swung)) + drag};
}

void PlaceLeg(const std::vector<Joint>& joints, int upper, vec3 target, vec3 bend, quat footRotation, Pose& pose) {
    const float thigh = glm::distance(joints[upper].Position, joints[upper + 1].Position);
    const float shin = glm::distance(joints[upper + 1].Position, joints[upper + 2].Position);
    const auto hip = InModelSpace(joints, pose, upper).Position;
    const auto toTarget = glm::normalize(target - hip);
    // A target out of reach leaves the leg straight, pointing at it.
    const float span = std::min(glm::distance(hip, target), thigh + shin);

    const auto outwards = glm::normalize(bend - toTarget * glm::dot(bend, toTarget));
    // The law of cosines: how far along the line from hip to target the knee lies.
    const float along = (span * span + thigh * thigh - shin * shin) / (2 * span);
    const auto knee = toTarget * along + outwards * std::sqrt(std::max(0.0f, thigh * thigh - along * along));
    // The sign keeps the hinge pointing to the model's right whether the joint bends forwards or
    // backwards; without it a hind leg would be turned half round.
    const auto hinge = glm::cross(outwards, toTarget) * glm::sign(bend.z);

    const auto thighRotation = Aim(knee, hinge);
    const auto shinRotation = Aim(toTarget * span - knee, hinge);
    pose[upper].Rotation = glm::conjugate(InModelSpace(joints, pose, joints[upper].Parent).Rotation) * thighRotation;
    pose[upper + 1].Rotation = glm::conjugate(thighRotation) * shinRotation;
    pose[upper + 2].Rotation = glm::conjugate(shinRotation) * footRotation;
}

}  // namespace quarne::bake
