/*
 * Carries the stored camera settings to the objects that use them. `ShapeOf` combines the settings
 * and the view mode into one `FollowRigShape`, and `ApplyFollowRig` writes that to the cameras.
 * The view controller calls in through `ApplyViewMode` when its mode changes, while `ApplyToWorld`
 * refreshes everything and calls back into the view controller.
 */
#include "player/camera/third_person_camera_runtime_settings.hpp"

#include "engine/physics/follow_camera.hpp"
#include "engine/scene/scene.hpp"
#include "player/camera/player_camera_view_controller.hpp"
#include "player/camera/third_person_camera_controller.hpp"
#include "player/presentation/local_player_body_facing.hpp"
#include "shell/settings/game_settings_store.hpp"

namespace quarne::player::ThirdPersonCameraRuntimeSettings {

namespace {

constexpr float NarrowestFieldOfView = 50;
constexpr float WidestFieldOfView = 110;

/// Stays beside a follow camera, because first person overwrites the height that its template gave it.
struct TemplateShoulderHeight final : engine::Component {
    std::optional<float> Height;
};

const shell::CameraSettings& PlatformCamera(engine::Engine& engine) {
    const auto& controls = engine.Service<shell::GameSettingsStore>().Current().Controls;
    if (engine.IsPhone())
        return controls.Mobile.Camera;
    return controls.Desktop.Camera;
}

FollowRigShape ShapeOf(engine::Engine& engine, PlayerCameraViewMode mode) {
    const float wanted = engine.Service<shell::GameSettingsStore>().Current().Graphics.FieldOfView;
    // The stored value is limited in both view modes: 130 becomes 110, and 30 becomes 50.
    const float fieldOfView = engine::Clamp(wanted, NarrowestFieldOfView, WidestFieldOfView);
    // Distance, arm length and damping stay at zero, which puts the camera at its target without
    // lag. The shoulder height is an explicit 0, since leaving it empty would bring back the
    // template's height.
    if (mode == PlayerCameraViewMode::FirstPerson)
        return {.FieldOfView = fieldOfView, .ShoulderOffsetY = 0, .CameraSide = 0.5f, .CollisionRadius = 0.03f};

    const auto& camera = PlatformCamera(engine);
    // `ShoulderOffsetY` is left empty on purpose, so that `ApplyFollowRig` falls back on the
    // height from the template.
    return {.FieldOfView = fieldOfView,
            .Distance = camera.Distance,
            .ShoulderOffsetX = camera.ShoulderOffsetX,
            .VerticalArmLength = camera.VerticalArmLength,
            .CameraSide = camera.CameraSide,
            .CollisionRadius = camera.CollisionRadius,
            .Damping = {camera.PositionDampingX, camera.PositionDampingY, camera.PositionDampingZ}};
}

}  // namespace

void ApplyToWorld(engine::Engine& engine) {
    const auto& scene = engine.GetScene();
    if (auto* controller = scene.Find<ThirdPersonCameraController>()) {
        const auto& camera = PlatformCamera(engine);
        controller->ApplyPresentationProfile(camera.PitchMin, camera.PitchMax, camera.OrbitHalfLife);
        ApplyBodyFacing(*controller, camera.BodyRotationSharpness);
    }

    auto* rig = scene.FindObject(FollowCameraName);
    if (!rig)
        return;
    // Third person is the fallback for a scene without a configured view controller. Where there
    // is one, the next step lays its own mode over this, so the order matters.
    ApplyViewMode(rig, PlayerCameraViewMode::ThirdPerson);
    if (auto* view = scene.Find<PlayerCameraViewController>())
        view->ReapplyModePresentation();
}

void ApplyViewMode(engine::SceneObject* cameraRoot, PlayerCameraViewMode mode) {
    if (cameraRoot)
        ApplyFollowRig(*cameraRoot, ShapeOf(cameraRoot->GetEngine(), mode));
}

void ApplyBodyFacing(const ThirdPersonCameraController& controller, float bodyRotationSharpness) {
    auto* facing = controller.Object().Get<LocalPlayerBodyFacing>();
    // A disabled or inactive body facing is passed over and keeps its earlier sharpness.
    if (facing && facing->IsActiveAndEnabled())
        facing->ApplyPresentationProfile(bodyRotationSharpness);
}

void ApplyFollowRig(engine::SceneObject& root, const FollowRigShape& shape) {
    for (auto* camera : root.GetAllInChildren<engine::FollowCamera>(engine::Search::All)) {
        // A reference into the component, so the height assigned below outlives this call.
        auto& original = camera->Object().GetOrAdd<TemplateShoulderHeight>().Height;
        // Recorded only the first time a camera is shaped. With a template height of 0.3, first
        // person writes 0 to the camera, and a later return to third person still finds 0.3 here;
        // reading the camera again would yield 0.
        if (!original)
            original = camera->ShoulderOffset.y;

        camera->CameraDistance = shape.Distance;
        camera->VerticalArmLength = shape.VerticalArmLength;
        camera->CameraSide = shape.CameraSide;
        camera->CameraRadius = shape.CollisionRadius;
        camera->Damping = shape.Damping;
        camera->ShoulderOffset = {shape.ShoulderOffsetX, shape.ShoulderOffsetY.value_or(*original), 0};
        camera->FieldOfView = shape.FieldOfView;
    }
}

}  // namespace quarne::player::ThirdPersonCameraRuntimeSettings
