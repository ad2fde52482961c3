#pragma once

#include "engine/scene/scene_object.hpp"

#include <optional>

namespace quarne::engine {

/// Looks over the shoulder of a target, the way the target looks, and carries the main camera along.
///
/// From the target an arm reaches to the shoulder, then up to the hand, then back to the camera. Whatever is in its
/// way, but for the target's own tree of objects, shortens it at once; it lengthens again gently.
class FollowCamera final : public Component {
public:
    /// After everything that moves the target.
    static constexpr int ExecutionOrder = 10000;

    Handle<SceneObject> Target;
    /// From the target, turned by its heading only. X is the reach to the right shoulder.
    Vec3 ShoulderOffset{0.35f, 0, 0};
    /// From 0, the left shoulder, to 1, the right one.
    float CameraSide = 1;
    float VerticalArmLength = 0.35f;
    float CameraDistance = 4;
    /// How far the camera keeps from colliders.
    float CameraRadius = 0.15f;
    /// The seconds that it takes to catch up with the target sideways, upwards and forwards.
    Vec3 Damping{0.1f};
    /// Vertical, in degrees.
    float FieldOfView = 60;

    FollowCamera() : Component(ExecutionOrder) {}

    static void Describe(auto& self, auto& json) {
        json.Field(self.ShoulderOffset, "shoulderOffset");
        json.Field(self.CameraSide, "cameraSide");
        json.Field(self.VerticalArmLength, "verticalArmLength");
        json.Field(self.CameraDistance, "cameraDistance");
        json.Field(self.CameraRadius, "cameraRadius");
        json.Field(self.Damping, "damping");
        json.Field(self.FieldOfView, "fieldOfView");
    }

private:
    void OnLateUpdate() override;
    void TrailTarget(Quat heading);
    /// The share of the way that is free for the camera.
    float FreeShare(Vec3 from, Vec3 to) const;

    std::optional<Vec3> lastTargetPosition;
    /// From the target to the damped start of the arm.
    Vec3 lag{0};
    /// The share of `CameraDistance` that obstacles have left.
    float extension = 1;
};

}  // namespace quarne::engine
