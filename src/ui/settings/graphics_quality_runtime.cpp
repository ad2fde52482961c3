/*
 * Sorts a quality level into one of five tiers by its place in the engine's list of levels, then
 * sets the engine's quality options and the main camera to match. Apply works out the tier once
 * and passes it to ApplyCommon, which copies a row of the phone or desktop table, and to
 * ApplyCamera.
 */
#include "ui/settings/graphics_quality_runtime.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/quality.hpp"

#include <algorithm>
#include <iterator>

namespace quarne::ui::GraphicsQualityRuntime {
namespace {

using Shadows = engine::ShadowQuality;
using Filtering = engine::AnisotropicFiltering;

// One row for each tier. The columns: shadows with their distance and cascades, detail bias, finest detail level, mip
// levels left out, filtering, pixel lights, reflection probes, soft particles, particle rays.
// clang-format off
constexpr engine::QualityOptions PhoneOptions[] = {
    {Shadows::Disabled,   0, 0, 0.55f, 1, 1, Filtering::Disabled, 0, false, false,  16},
    {Shadows::Disabled,   0, 0, 0.7f,  1, 1, Filtering::Disabled, 0, false, false,  32},
    {Shadows::HardOnly,  25, 0, 0.9f,  0, 0, Filtering::Disabled, 1, false, false,  64},
    {Shadows::All,       40, 2, 1.05f, 0, 0, Filtering::Enabled,  2, false, true,  128},
    {Shadows::All,       50, 2, 1.15f, 0, 0, Filtering::ForcedOn, 2, false, true,  160},
};
// Rows are picked by the tier's number, so both tables need one for each tier from VeryLow to
// Ultra, in that order.
constexpr engine::QualityOptions DesktopOptions[] = {
    {Shadows::Disabled,   0, 0, 0.65f, 1, 0, Filtering::Disabled, 0, false, false,  16},
    {Shadows::HardOnly,  20, 0, 0.85f, 0, 0, Filtering::Disabled, 1, false, false,  32},
    {Shadows::HardOnly,  45, 2, 1.15f, 0, 0, Filtering::Enabled,  2, true,  true,  128},
    {Shadows::All,       80, 2, 1.5f,  0, 0, Filtering::Enabled,  4, true,  true,  256},
    {Shadows::All,      150, 4, 2,     0, 0, Filtering::ForcedOn, 8, true,  true,  512},
};
// clang-format on

/// How far along the list of levels each tier after the first begins.
constexpr float TierStarts[] = {0.2f, 0.4f, 0.7f, 0.9f};

}  // namespace

QualityTier TierOf(int qualityLevel, int levelCount) {
    // One level alone gives no scale to measure on, and the division below would be by zero.
    if (levelCount < 2)
        return QualityTier::Medium;
    const float position = static_cast<float>(qualityLevel) / static_cast<float>(levelCount - 1);
    // The tier is the number of starts reached. With six levels, level 3 lies at 3 / 5 = 0.6,
    // which reaches 0.2 and 0.4 and so gives tier 2; level 5 lies at 1 and gives tier 4.
    return static_cast<QualityTier>(std::ranges::count_if(TierStarts, [&](float start) { return position >= start; }));
}

void Apply(engine::Engine& engine, int qualityLevel) {
    const auto tier = TierOf(qualityLevel, static_cast<int>(engine::Quality::LevelNames().size()));
    ApplyCommon(engine, tier, engine.IsPhone());
    ApplyCamera(engine, tier, engine.IsPhone());
}

void ApplyCommon(engine::Engine& engine, QualityTier tier, bool mobile) {
    // Clamped because a number outside the enum's range would read beyond the table.
    const auto row = static_cast<std::size_t>(std::clamp(tier, QualityTier::VeryLow, QualityTier::Ultra));
    engine.Service<engine::Quality>().Options = mobile ? PhoneOptions[row] : DesktopOptions[row];
}

void ApplyCamera(engine::Engine& engine, QualityTier tier, bool mobile) {
    auto* camera = engine::Camera::Main(engine);
    // A camera that appears later gets these values only through another call, such as the one
    // that GameSettingsApplier::PrepareWorldLoad leads to.
    if (!camera)
        return;
    // Phones go without HDR at every tier, while MSAA depends on the tier alone.
    camera->AllowHdr = tier >= QualityTier::Medium && !mobile;
    camera->AllowMsaa = tier >= QualityTier::Medium;
    camera->OcclusionCulling = true;
}

}  // namespace quarne::ui::GraphicsQualityRuntime
