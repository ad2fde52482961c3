#pragma once

#include "player/execution_order.hpp"
#include "player/player_contracts.hpp"

namespace quarne::player {

class PlayerPresentationRig;

/// Keeps the body facing the way the player looks. The player's own object carries that yaw, so the yaws that callers
/// pass are not needed.
class LocalPlayerBodyFacing final : public engine::Component,
                                    public IPlayerPresentationDiscontinuityHandler,
                                    public ILocalPlayerOwnedBehaviour {
public:
    LocalPlayerBodyFacing() : Component(ExecutionOrder::BodyFacing) {}

    static void Describe(auto& self, auto& json) {
        json.Field(self.presentationRig, "presentationRig");
        json.Field(self.rotationSharpness, "rotationSharpness");
        json.Field(self.minimumMoveInput, "minimumMoveInput");
    }

    float VisualYawDegrees() const { return engine::YawOf(Object().Rotation()); }
    void SetFacingImmediately(float) { AlignBody(); }
    void OnPresentationDiscontinuity(float) override { AlignBody(); }

    float RotationSharpness() const { return rotationSharpness; }
    void ApplyPresentationProfile(float bodyRotationSharpness);

private:
    void OnCreate() override { AlignBody(); }
    void OnLateUpdate() override { AlignBody(); }
    void AlignBody();

    engine::Handle<PlayerPresentationRig> presentationRig;
    // Kept from the settings and the template; the body turns at once whatever they say.
    float rotationSharpness = 18;
    [[maybe_unused]] float minimumMoveInput = 0.01f;
};

}  // namespace quarne::player
