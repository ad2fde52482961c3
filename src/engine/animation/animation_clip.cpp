/*
 * Blends poses as weighted sums: `Begin` clears one total per joint, `Add` may follow several
 * times, and `Finish` restores unit rotations. Positions and scales are not divided afterwards, so
 * the weights should add up to 1. The returned span views the mixer's own storage.
 */
#include "engine/animation/animation_clip.hpp"

namespace quarne::engine {

void PoseMixer::Begin(const Skeleton& skeleton) {
    sum.assign(skeleton.Joints.size(), {.Position = Vec3(0), .Rotation = Quat(0, 0, 0, 0), .Scale = Vec3(0)});
}

void PoseMixer::Add(const AnimationClip& clip, float progress, float weight) {
    // With 5 frames, progress 0.6 gives 2.4: frame 2 weighs 0.6 and frame 3 weighs 0.4.
    const float position = Clamp01(progress) * static_cast<float>(clip.Frames.size() - 1);
    // The cap keeps `frame + 1` valid at progress 1; a clip needs two frames.
    const auto frame = std::min(static_cast<std::size_t>(position), clip.Frames.size() - 2);
    const float share = position - static_cast<float>(frame);
    Add(clip.Frames[frame], weight * (1 - share));
    Add(clip.Frames[frame + 1], weight * share);
}

void PoseMixer::Add(std::span<const JointPose> pose, float weight) {
    for (std::size_t index = 0; index < sum.size(); ++index) {
        auto& total = sum[index];
        const auto& joint = pose[index];
        total.Position += joint.Position * weight;
        total.Scale += joint.Scale * weight;
        // A rotation and its negative are the same turn; unless they agree in sign they would cancel out.
        total.Rotation += joint.Rotation * (glm::dot(total.Rotation, joint.Rotation) < 0 ? -weight : weight);
    }
}

std::span<const JointPose> PoseMixer::Finish() {
    for (auto& joint : sum)
        joint.Rotation = glm::normalize(joint.Rotation);
    return sum;
}

}  // namespace quarne::engine
