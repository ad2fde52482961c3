/*
 * Chooses the phone or the desktop profile and writes it to the renderers, the animator and the
 * first level-of-detail group of the bound model. This happens once on creation and again at each
 * BindingChanged, since freshly collected parts do not have the settings yet.
 */
#include "player/presentation/player_presentation_quality_controller.hpp"

namespace quarne::player {

namespace {

constexpr float SmallestLodBias = 0.1f;

/// Stays beside a group with its unbiased heights, so that binding the model again does not compound the bias.
struct LodBaseline final : engine::Component {
    std::vector<float> TransitionHeights;
};

void ApplyLodBias(engine::LodGroup& group, float multiplier) {
    auto levels = group.Levels();
    auto& baseline = group.Object().GetOrAdd<LodBaseline>().TransitionHeights;
    // The heights are recorded on the first visit and again when the number of levels changes. A
    // height of 0.5 with a multiplier of 0.8 thus gives 0.4 on every call, not 0.32 on the second.
    if (baseline.size() != levels.size()) {
        baseline.clear();
        for (const auto& level : levels)
            baseline.push_back(level.TransitionHeight);
    }
    // A multiplier of zero or less counts as 0.1, which keeps the levels apart, and 0.8 times 1.5
    // is cut from 1.2 to 1.
    for (std::size_t index = 0; index < levels.size(); ++index)
        levels[index].TransitionHeight = engine::Clamp01(std::max(multiplier, SmallestLodBias) * baseline[index]);
    group.SetLevels(std::move(levels));
}

}  // namespace

void PlayerPresentationQualityController::OnCreate() {
    if (!modelBinding)
        modelBinding = Object().Get<PlayerModelBinding>();
    // ApplyProfile uses the binding without a test, so it may run only when one was found.
    if (!modelBinding)
        return;
    Listen(modelBinding->BindingChanged, [this] { ApplyProfile(); });
    // The binding may have raised its signal before the listener was added, so the first
    // application is made by hand.
    ApplyProfile();
}

void PlayerPresentationQualityController::ApplyProfile() const {
    const auto& profile = GetEngine().IsPhone() ? mobile : desktop;
    modelBinding->ApplyRendererPolicy(profile.ShadowCastingMode, profile.ReceiveShadows, profile.MotionVectors,
                                      profile.UpdateSkinnedWhenOffscreen);
    if (auto* animator = modelBinding->Animator())
        animator->Culling = profile.AnimatorCullingMode;
    if (const auto& groups = modelBinding->LodGroups(); !groups.empty() && groups.front())
        ApplyLodBias(*groups.front(), profile.LodBiasMultiplier);
}

}  // namespace quarne::player
