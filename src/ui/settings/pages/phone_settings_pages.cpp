/*
 * Builds the phone's graphics and touch control pages on a SettingsForm. A graphics edit is
 * written to the working copy, then shown in the running engine, and only then reported through
 * `changed`. The touch controls are bound straight to their fields and do not reach the engine
 * from here. The two resets differ in the same way: the graphics one ends by applying the
 * settings, the other just replaces values.
 */
#include "ui/settings/pages/phone_settings_pages.hpp"

#include "base/rounding.hpp"
#include "engine/render/camera.hpp"
#include "ui/settings/game_settings_applier.hpp"
#include "ui/settings/graphics_quality_runtime.hpp"
#include "ui/settings/pages/quality_choice.hpp"
#include "ui/settings/settings_form.hpp"
#include "ui/settings/settings_ui_factory.hpp"

namespace quarne::ui {

using engine::SceneObject;
using shell::GameSettingsData;
using shell::LocalizationKeys::Extended;

namespace {

// Used by the reset in place of the frame rate limit from the general defaults.
constexpr int PhoneFrameRateLimit = 60;

// Turns vertical sync off together with setting the limit, whatever the working copy's VSync says;
// that field is left alone.
void PreviewFrameRateLimit(engine::Engine& engine, int limit) {
    auto& display = engine.Service<engine::Display>();
    display.VSyncCount = 0;
    display.TargetFrameRate = limit;
}

}  // namespace

SceneObject& MobileGraphicsSettingsPage::Build(SceneObject& parent, GameSettingsData& workingCopy,
                                               const std::function<void()>& changed) const {
    auto& engine = parent.GetEngine();
    auto& graphics = workingCopy.Graphics;
    const auto page = SettingsForm::CreatePage(parent, "MobileGraphicsPage", changed);

    page.AddCard({.Name = "MobileGraphicsInfo",
                  .Title = Extended.SettingsMobileGraphicsTitle,
                  .Description = Extended.SettingsMobileGraphicsDescription});
    // The callbacks on this page run after Build has returned. Capturing by reference works
    // because `engine` and `graphics` are themselves references to outside objects; a plain local
    // captured this way would dangle.
    page.AddDropdown(Extended.SettingsGraphicsQuality, QualityLevelOptions(), graphics.QualityLevel, [&](int level) {
        ChooseQualityLevel(graphics, level);
        GraphicsQualityRuntime::Apply(engine, level);
    });
    page.AddSlider(Extended.SettingsGraphicsFpsLimit, {30, 120, SliderUnit::FramesPerSecond},
                   static_cast<float>(graphics.FrameRateLimit), [&](float limit) {
                       graphics.FrameRateLimit = base::RoundHalfToEven(limit);
                       // Previews the stored number rather than the raw slider value, so the
                       // engine runs at the limit that would be saved.
                       PreviewFrameRateLimit(engine, graphics.FrameRateLimit);
                   });
    page.AddSlider(Extended.SettingsGraphicsFov, {55, 100, SliderUnit::Degrees}, graphics.FieldOfView,
                   [&](float degrees) {
                       graphics.FieldOfView = degrees;
                       // Without a main camera the preview is skipped, but the value is already
                       // stored.
                       if (auto* camera = engine::Camera::Main(engine))
                           camera->FieldOfView = degrees;
                   });
    SettingsUiFactory::AddDescription(page.Object(), Extended.SettingsMobileGraphicsHint);
    return page.Object();
}

void MobileGraphicsSettingsPage::ResetToDefaults(engine::Engine& engine, GameSettingsData& workingCopy) const {
    // Only the limit, field of view and quality are replaced; resolution, display mode and VSync
    // keep their values. Apply must come last, since it works from the working copy filled in
    // here.
    const auto defaults = GameSettingsData::CreateDefaults(engine).Graphics;
    auto& graphics = workingCopy.Graphics;
    graphics.FrameRateLimit = PhoneFrameRateLimit;
    graphics.FieldOfView = defaults.FieldOfView;
    ChooseQualityLevel(graphics, defaults.QualityLevel);
    GameSettingsApplier::Apply(engine, workingCopy, /*applyResolution=*/false);
}

SceneObject& MobileControlsSettingsPage::Build(SceneObject& parent, GameSettingsData& workingCopy,
                                               const std::function<void()>& changed) const {
    using enum SliderUnit;
    auto& controls = workingCopy.Controls.Mobile;
    const auto page = SettingsForm::CreatePage(parent, "MobileControlsPage", changed);

    page.AddCard({.Name = "MobileControlsInfo",
                  .Title = Extended.SettingsMobileControlsTitle,
                  .Description = Extended.SettingsMobileControlsDescription});

    // The card is a form of its own, so rows added through it land inside it while still reporting
    // through the page's callback.
    const auto camera =
        page.AddCard({.Name = "MobileCameraCard", .Title = Extended.SettingsMobileControlsCamera, .Spacing = 8});
    camera.AddSlider(Extended.SettingsMobileControlsLookSensitivity, {0.25f, 2.5f, Factor}, controls.LookSensitivity);
    camera.AddSlider(Extended.SettingsMobileControlsCameraDistance, {2.5f, 6, Metres}, controls.Camera.Distance);
    camera.AddToggle(Extended.SettingsMobileControlsAimAssist, controls.AimAssist);

    const auto layout =
        page.AddCard({.Name = "MobileLayoutCard", .Title = Extended.SettingsMobileControlsLayout, .Spacing = 8});
    // Sizes and opacity are fractions shown as percentages, so this range reads 70% to 150%.
    layout.AddSlider(Extended.SettingsMobileControlsJoystickSize, {0.7f, 1.5f, Percent}, controls.JoystickSize);
    layout.AddSlider(Extended.SettingsMobileControlsOpacity, {0.3f, 1, Percent}, controls.ControlsOpacity);
    layout.AddToggle(Extended.SettingsMobileControlsVibration, controls.Vibration);
    SettingsUiFactory::AddDescription(layout.Object(), Extended.SettingsMobileControlsHint);
    return page.Object();
}

void MobileControlsSettingsPage::ResetToDefaults(engine::Engine&, GameSettingsData& workingCopy) const {
    // Resets the touch part alone and leaves the other controls as they were.
    workingCopy.Controls.Mobile = {};
}

}  // namespace quarne::ui
