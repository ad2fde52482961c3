/*
 * Applies a view mode to three things: the height of the camera target, the shape of the follow
 * camera and the shadow modes of the body's renderers. The third-person values are remembered on
 * the side, since first person overwrites them in place. A change of the model binding captures
 * the renderers again and, once configured, lays the present mode over them.
 */
#include "player/camera/player_camera_view_controller.hpp"

#include "player/camera/third_person_camera_controller.hpp"
#include "player/camera/third_person_camera_runtime_settings.hpp"
#include "player/presentation/player_model_binding.hpp"

#include <algorithm>

namespace quarne::player {

void PlayerCameraViewController::Configure(engine::SceneObject* followCamera, bool firstPersonByDefault) {
    followCameraRoot = followCamera;
    FindCollaborators();
    CaptureRendererStates();
    configured = true;
    // Forced, because `mode` starts as first person and an equal value would otherwise return
    // before anything is applied.
    SetMode(firstPersonByDefault ? PlayerCameraViewMode::FirstPerson : PlayerCameraViewMode::ThirdPerson,
            /*force=*/true);
}

void PlayerCameraViewController::FindCollaborators() {
    const auto* orientation = Object().Get<ThirdPersonCameraController>();
    cameraTarget = orientation ? orientation->CameraTarget() : Object().FindChild("PlayerCameraRoot");
    // Read only before the first configuration. Later the target may stand at the first-person eye
    // height, and a second `Configure` would take that, 1.65 by default, for the third-person
    // height.
    if (cameraTarget && !configured)
        thirdPersonTargetLocalPosition = cameraTarget->LocalPosition();

    modelBinding = Object().Get<PlayerModelBinding>();
    if (!modelBinding)
        return;
    // Subscribing anew puts this last, so that first person is laid over the shadow modes of the quality profile.
    bindingChanged = modelBinding->BindingChanged.Subscribe([this] {
        CaptureRendererStates();
        if (configured)
            ApplyLocalBodyPresentation();
    });
}

void PlayerCameraViewController::Toggle() {
    SetMode(IsFirstPerson() ? PlayerCameraViewMode::ThirdPerson : PlayerCameraViewMode::FirstPerson);
}

void PlayerCameraViewController::SetMode(PlayerCameraViewMode value, bool force) {
    if (!force && (!configured || value == mode))
        return;
    mode = value;
    ApplyModePresentation();
}

void PlayerCameraViewController::ReapplyModePresentation() {
    if (configured)
        ApplyModePresentation();
}

void PlayerCameraViewController::ApplyModePresentation() {
    if (cameraTarget) {
        auto position = thirdPersonTargetLocalPosition;
        // Only the height changes; x and z stay as they are in third person.
        if (IsFirstPerson())
            position.y = firstPersonEyeHeight;
        cameraTarget->SetLocalPosition(position);
    }
    ThirdPersonCameraRuntimeSettings::ApplyViewMode(followCameraRoot.Get(), mode);
    ApplyLocalBodyPresentation();
}

void PlayerCameraViewController::CaptureRendererStates() {
    // The old list is kept until the new one is built, as it alone knows the state of renderers
    // that are hidden at the moment.
    const auto earlier = std::exchange(rendererStates, {});
    if (!modelBinding)
        return;
    for (const auto& renderer : modelBinding->Renderers()) {
        if (!renderer)
            continue;
        auto& state = rendererStates.emplace_back(renderer, renderer->IsEnabled(), renderer->Shadows);
        const auto known = std::ranges::find(earlier, renderer, &RendererState::Renderer);
        if (known == earlier.end())
            continue;
        // It may be hidden just now, by first person or by the spawn gate, and that is not how it was made.
        state.Enabled = known->Enabled;
        // `ShadowsOnly` is probably first person's own mark, so the remembered mode is restored.
        // Another value has been set since, such as by a quality profile, and becomes the new
        // third-person mode.
        if (state.ShadowMode == engine::ShadowCasting::ShadowsOnly)
            state.ShadowMode = known->ShadowMode;
    }
}

void PlayerCameraViewController::ApplyLocalBodyPresentation() const {
    for (const auto& [renderer, enabled, shadowMode] : rendererStates) {
        if (!renderer)
            continue;
        renderer->SetEnabled(enabled);
        // A renderer that is disabled in third person keeps its own shadow mode in first person
        // too.
        renderer->Shadows = IsFirstPerson() && enabled ? engine::ShadowCasting::ShadowsOnly : shadowMode;
    }
}

}  // namespace quarne::player
