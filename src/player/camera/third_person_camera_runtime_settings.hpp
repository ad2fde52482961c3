#pragma once

#include "engine/scene/math.hpp"

#include <optional>
#include <string_view>

namespace quarne::engine {
class Engine;
class SceneObject;
}  // namespace quarne::engine

namespace quarne::player {

class ThirdPersonCameraController;
enum class PlayerCameraViewMode;

inline constexpr std::string_view FollowCameraName = "PlayerFollowCamera";

/// The values of a follow camera that depend on the settings and the view mode.
struct FollowRigShape {
    float FieldOfView = 0;
    float Distance = 0;
    float ShoulderOffsetX = 0;
    /// Empty stands for the height that the camera's template gave it.
    std::optional<float> ShoulderOffsetY;
    float VerticalArmLength = 0;
    float CameraSide = 0;
    float CollisionRadius = 0;
    engine::Vec3 Damping{0};
};

/// Takes the player's camera settings into the world. Whatever is not there is skipped.
namespace ThirdPersonCameraRuntimeSettings {

/// Reaches the look controller, the body facing and the follow camera, and keeps the present view mode.
void ApplyToWorld(engine::Engine& engine);
void ApplyViewMode(engine::SceneObject* cameraRoot, PlayerCameraViewMode mode);
void ApplyBodyFacing(const ThirdPersonCameraController& controller, float bodyRotationSharpness);
/// Shapes every follow camera on the root and below it, active or not.
void ApplyFollowRig(engine::SceneObject& root, const FollowRigShape& shape);

}  // namespace ThirdPersonCameraRuntimeSettings

}  // namespace quarne::player
