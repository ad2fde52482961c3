/*
 * Holds one set of rendering settings for desktop and one for phones, both of which a template can
 * override field by field. The controller only reads them: the chosen set is written to the
 * model's parts through the binding, and nothing is remembered about what was applied before.
 */
#pragma once

#include "player/presentation/player_model_binding.hpp"

namespace quarne::player {

/// Applies the platform's rendering profile to the bound model, whenever the binding changes.
class PlayerPresentationQualityController final : public engine::Component {
public:
    struct Profile {
        engine::ShadowCasting ShadowCastingMode = engine::ShadowCasting::On;
        bool ReceiveShadows = true;
        engine::MotionVectorMode MotionVectors = engine::MotionVectorMode::PerObject;
        engine::AnimatorCulling AnimatorCullingMode = engine::AnimatorCulling::CullUpdateTransforms;
        bool UpdateSkinnedWhenOffscreen = false;
        // Scales the transition heights of the first level-of-detail group. At 1 they stay as they
        // were recorded, and at 0.8 a height of 0.5 becomes 0.4. Values below 0.1 act as 0.1.
        float LodBiasMultiplier = 1;

        static void Describe(auto& self, auto& json) {
            json.Field(self.ShadowCastingMode, "ShadowCastingMode");
            json.Field(self.ReceiveShadows, "ReceiveShadows");
            json.Field(self.MotionVectors, "MotionVectors");
            json.Field(self.AnimatorCullingMode, "AnimatorCullingMode");
            json.Field(self.UpdateSkinnedWhenOffscreen, "UpdateSkinnedWhenOffscreen");
            json.Field(self.LodBiasMultiplier, "LodBiasMultiplier");
        }
    };

    PlayerPresentationQualityController() : Component(ExecutionOrder::CorrectionPresentation) {}

    static void Describe(auto& self, auto& json) {
        json.Field(self.modelBinding, "modelBinding");
        json.Field(self.desktop, "desktop");
        json.Field(self.mobile, "mobile");
    }

private:
    void OnCreate() override;
    void ApplyProfile() const;

    // Taken from the same object when the template leaves it empty.
    engine::Handle<PlayerModelBinding> modelBinding;
    Profile desktop;
    // Only these three fields differ from desktop. The others come from the defaults in Profile,
    // so a changed default there reaches both platforms.
    Profile mobile{.MotionVectors = engine::MotionVectorMode::None,
                   .AnimatorCullingMode = engine::AnimatorCulling::CullCompletely,
                   .LodBiasMultiplier = 0.8f};
};

}  // namespace quarne::player
