/*
 * Keeps each object's pose relative to its parent and works out the world pose only when it is
 * read. A setter stores the local value and, if it changed, marks the object and all below it
 * stale; the next read rebuilds from the parent, which first rebuilds itself if it is stale too.
 */
#include "engine/scene/scene_object.hpp"

namespace quarne::engine {

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(local.Position, value) != value)
        MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
    if (std::exchange(local.Rotation, value) != value)
        MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(local.Scale, value) != value)
        MarkMoved();
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocalPoint(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    // The conjugate undoes the parent's rotation only while that is of unit length.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

// A crowd sets the pose of every body each frame, so the children are walked once for both.
void SceneObject::SetPose(Vec3 position, Quat rotation) {
    if (parent) {
        position = parent->ToLocalPoint(position);
        rotation = glm::conjugate(parent->Rotation()) * rotation;
    }
    const bool moved = std::exchange(local.Position, position) != position;
    // The exchange stands before `moved` so that the rotation is stored even when the position has
    // already changed.
    if (std::exchange(local.Rotation, rotation) != rotation || moved)
        MarkMoved();
}

Mat4 SceneObject::WorldMatrix() const {
    const auto& pose = WorldPose();
    return ComposeMatrix(pose.Position, pose.Rotation, pose.Scale);
}

Vec3 SceneObject::ToWorldPoint(Vec3 localPoint) const {
    const auto& pose = WorldPose();
    return pose.Position + pose.Rotation * (pose.Scale * localPoint);
}

Vec3 SceneObject::ToLocalPoint(Vec3 worldPoint) const {
    const auto& pose = WorldPose();
    // Undoes `ToWorldPoint` in reverse order, so no scale component may be zero. Unrotated at 10
    // with scale 2, local 3 becomes 16, and (16 - 10) / 2 is 3 again.
    return glm::conjugate(pose.Rotation) * (worldPoint - pose.Position) / pose.Scale;
}

std::uint32_t SceneObject::PoseVersion() const {
    // Read for its side effect: moves are counted when the pose is rebuilt, so several between two
    // reads count once.
    WorldPose();
    return poseVersion;
}

void SceneObject::MarkMoved() {
    // Everything below a stale object is stale already.
    if (std::exchange(worldIsStale, true))
        return;
    for (auto* child : children)
        child->MarkMoved();
}

const SceneObject::Pose& SceneObject::WorldPose() const {
    if (std::exchange(worldIsStale, false)) {
        world = local;
        if (parent)
            world = {parent->ToWorldPoint(local.Position), parent->Rotation() * local.Rotation,
                     parent->Scale() * local.Scale};
        ++poseVersion;
    }
    return world;
}

}  // namespace quarne::engine
