/*
 * Turns a pose into matrices in two steps: `Place` chains each joint to its parent, and `Bind`
 * combines the result with the inverse binds for skinning.
 */
#include "engine/animation/skeleton.hpp"

namespace quarne::engine {

void Skeleton::Place(std::span<const JointPose> pose, std::vector<Mat4>& placed) const {
    placed.resize(Joints.size());
    // One pass is enough because a parent comes before its children, so its matrix is ready.
    // `pose` needs an entry for each joint.
    for (std::size_t index = 0; index < Joints.size(); ++index) {
        const auto local = ComposeMatrix(pose[index].Position, pose[index].Rotation, pose[index].Scale);
        placed[index] = Joints[index].Parent < 0 ? local : placed[Joints[index].Parent] * local;
    }
}

void Skeleton::Bind(std::span<const Mat4> placed, std::vector<Mat4>& palette) const {
    palette.resize(Bindings.size());
    for (std::size_t index = 0; index < Bindings.size(); ++index)
        palette[index] = placed[Bindings[index].JointIndex] * Bindings[index].InverseBind;
}

}  // namespace quarne::engine
