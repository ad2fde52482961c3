#pragma once

#include "player/execution_order.hpp"
#include "player/player_contracts.hpp"

namespace quarne::player {

class PlayerInputState;

/// Owns the look angles: the yaw turns the whole player at once, and a smoothed pitch tilts the camera target.
/// Angles are in degrees, and a positive pitch looks down.
class ThirdPersonCameraController final : public engine::Component,
                                          public IPlayerOrientationSource,
                                          public ILocalPlayerOwnedBehaviour {
public:
    ThirdPersonCameraController() : Component(ExecutionOrder::CameraController) {}

    static void Describe(auto& self, auto& json) {
        json.Field(self.cameraTarget, "cameraTarget");
        json.Field(self.bottomClamp, "bottomClamp");
        json.Field(self.topClamp, "topClamp");
        json.Field(self.orbitHalfLife, "orbitHalfLife");
    }

    float LookYawDegrees() const override { return targetYaw; }
    float MovementYawDegrees() const override { return targetYaw; }
    void SetLookYaw(float yawDegrees) override;

    float RenderYawDegrees() const { return targetYaw; }
    float RenderPitchDegrees() const { return renderPitch; }
    /// What the follow camera tracks.
    engine::SceneObject* CameraTarget() const { return cameraTarget.Get(); }

    void ApplyPresentationProfile(float minPitch, float maxPitch, float lookOrbitHalfLife);
    /// Takes another camera target, and the angles anew from it and from the player.
    void Configure(engine::SceneObject* target, float minPitch, float maxPitch);

    /// The share of a remaining gap that closes in `dt`; all of it without a half-life or without time.
    static float HalfLifeBlend(float halfLife, float dt);
    /// Into [-180, 180].
    static float NormalizeSignedAngle(float angle);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Initialize();
    void ApplyRotations();

    engine::Handle<engine::SceneObject> cameraTarget;
    float bottomClamp = -75;
    float topClamp = 78;
    float orbitHalfLife = 0.025f;

    engine::Handle<PlayerInputState> input;
    float targetPitch = 0;
    float targetYaw = 0;
    float renderPitch = 0;
};

}  // namespace quarne::player
