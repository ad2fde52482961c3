#pragma once

#include "engine/render/renderer.hpp"
#include "player/execution_order.hpp"
#include "player/player_contracts.hpp"

namespace quarne::player {

class PlayerModelBinding;

enum class PlayerCameraViewMode { FirstPerson, ThirdPerson };

/// Switches between first and third person. In first person the own body is not drawn but still casts its shadow.
/// It does nothing until it is configured.
class PlayerCameraViewController final : public engine::Component, public ILocalPlayerOwnedBehaviour {
public:
    PlayerCameraViewController() : Component(ExecutionOrder::ViewController) {}

    static void Describe(auto& self, auto& json) { json.Field(self.firstPersonEyeHeight, "firstPersonEyeHeight"); }

    void Configure(engine::SceneObject* followCamera, bool firstPersonByDefault);
    bool IsConfigured() const { return configured; }

    PlayerCameraViewMode Mode() const { return mode; }
    bool IsFirstPerson() const { return mode == PlayerCameraViewMode::FirstPerson; }
    void Toggle();
    /// With `force` it applies even an unchanged mode, and even before `Configure`.
    void SetMode(PlayerCameraViewMode value, bool force = false);

    void ApplyModePresentation();
    void ReapplyModePresentation();

private:
    /// A renderer as it is in third person.
    struct RendererState {
        engine::Handle<engine::Renderer> Renderer;
        bool Enabled = false;
        engine::ShadowCasting ShadowMode = engine::ShadowCasting::Off;
    };

    void OnCreate() override { FindCollaborators(); }

    void FindCollaborators();
    void CaptureRendererStates();
    void ApplyLocalBodyPresentation() const;

    float firstPersonEyeHeight = 1.65f;
    engine::Handle<PlayerModelBinding> modelBinding;
    engine::Handle<engine::SceneObject> followCameraRoot;
    engine::Handle<engine::SceneObject> cameraTarget;
    engine::Vec3 thirdPersonTargetLocalPosition{0};
    std::vector<RendererState> rendererStates;
    bool configured = false;
    PlayerCameraViewMode mode = PlayerCameraViewMode::FirstPerson;
    base::Subscription bindingChanged;
};

}  // namespace quarne::player
