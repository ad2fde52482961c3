#pragma once

#include "player/execution_order.hpp"
#include "player/player_contracts.hpp"

#include <optional>

namespace quarne::player {

/// Hides soft corrections: the simulated body jumps at once, while the visible body and the camera stay where they
/// were and then glide after it.
class LocalPlayerReconciliationPresentation final : public engine::Component,
                                                    public INetworkCorrectionPresentation,
                                                    public IPlayerPresentationDiscontinuityHandler,
                                                    public ILocalPlayerOwnedBehaviour {
public:
    LocalPlayerReconciliationPresentation() : Component(ExecutionOrder::CorrectionPresentation) {}

    static void Describe(auto& self, auto& json) {
        json.Field(self.camera.Target, "cameraTarget");
        json.Field(self.camera.HalfLife, "cameraHalfLife");
        json.Field(self.camera.MaxOffset, "maxCameraOffset");
        json.Field(self.body.Target, "bodyPresentationRoot");
        json.Field(self.body.HalfLife, "bodyHalfLife");
        json.Field(self.body.MaxOffset, "maxBodyOffset");
    }

    /// Its local position is rewritten every frame, so it must be an object that nothing else moves.
    void Configure(engine::SceneObject* cameraTarget);

    void ApplySimulationCorrection(engine::Vec3 previousSimulationPosition, engine::Vec3 correctedSimulationPosition,
                                   bool hard) override;
    void ClearCorrection() override;
    void OnPresentationDiscontinuity(float) override { ClearCorrection(); }

private:
    /// Holds an object away from its resting place by an offset that fades.
    struct FadingOffset {
        float HalfLife;
        /// In metres; 0 or less sets no limit.
        float MaxOffset;
        engine::Handle<engine::SceneObject> Target;
        engine::Vec3 ErrorWorld{0};
        std::optional<engine::Vec3> BaseLocalPosition;

        void Add(engine::Vec3 error);
        void Decay(float seconds);
        void Apply();
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    FadingOffset camera{.HalfLife = 0.055f, .MaxOffset = 0.75f};
    FadingOffset body{.HalfLife = 0.1f, .MaxOffset = 1.5f};
};

}  // namespace quarne::player
