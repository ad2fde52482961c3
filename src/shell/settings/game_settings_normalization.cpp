/*
 * Brings a settings record into line with the allowed ranges and the engine, whether it came from
 * a document, a caller or the defaults. Numbers are clamped, while the quality level, display mode
 * and language are matched by name, with a fallback when no name fits. Graphics are resolved
 * against the running engine, so the same document can come out differently on another device. The
 * record is changed in place, and the store does this before making it current.
 */
#include "base/enum_names.hpp"
#include "base/text.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/screen.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/settings/game_settings_store.hpp"

namespace quarne::shell {
namespace {

using engine::DisplayMode;

// The bounds are not used to deduce T, so an integer literal can limit a float, as the 5 does for
// sensitivity.
template <class T>
void Limit(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
    value = engine::Clamp(value, lowest, highest);
}

void LimitSensitivity(float& value) {
    Limit(value, 0.1f, 5);
}

// The name is tried first. With three levels, a blank name and number 1 give 1; a blank name and
// -1, or an unknown name with 1, give the current level.
int ResolveQualityLevel(const GraphicsSettingsData& graphics, int currentLevel) {
    const auto names = engine::Quality::LevelNames();
    for (int level = 0; level < std::ssize(names); ++level) {
        if (base::EqualsIgnoreCase(names[level], graphics.QualityPresetName))
            return level;
    }
    // A name that no level has comes from another list of levels, so its number means nothing either.
    const bool numberHolds = base::IsBlank(graphics.QualityPresetName) && graphics.QualityLevel >= 0 &&
                             graphics.QualityLevel < std::ssize(names);
    return numberHolds ? graphics.QualityLevel : currentLevel;
}

DisplayMode ResolveDisplayMode(const GraphicsSettingsData& graphics) {
    for (const auto mode : {DisplayMode::ExclusiveFullScreen, DisplayMode::FullScreenWindow, DisplayMode::Windowed}) {
        if (base::EqualsIgnoreCase(base::EnumName(mode), graphics.DisplayModeName))
            return mode;
    }
    return graphics.Fullscreen ? DisplayMode::FullScreenWindow : DisplayMode::Windowed;
}

void NormalizeGraphics(engine::Engine& engine, GraphicsSettingsData& graphics) {
    // Comes before the name is overwritten, because the old name is what picks the level.
    graphics.QualityLevel = ResolveQualityLevel(graphics, engine.Service<engine::Quality>().Level());
    graphics.QualityPresetName = engine::Quality::LevelNames()[graphics.QualityLevel];

    // A phone ignores the stored mode.
    const auto mode = engine.IsPhone() ? DisplayMode::FullScreenWindow : ResolveDisplayMode(graphics);
    graphics.DisplayModeName = base::EnumName(mode);
    graphics.Fullscreen = mode != DisplayMode::Windowed;

    Limit(graphics.FrameRateLimit, 30, 240);
    Limit(graphics.FieldOfView, 50, 110);
    const auto screenSize = engine.Service<engine::Screen>().Size;
    // Width and height are filled separately, so a stored positive side is kept.
    if (graphics.ResolutionWidth <= 0)
        graphics.ResolutionWidth = screenSize.x;
    if (graphics.ResolutionHeight <= 0)
        graphics.ResolutionHeight = screenSize.y;
}

void NormalizeCamera(CameraSettings& camera) {
    Limit(camera.Distance, 2.2f, 7.5f);
    Limit(camera.ShoulderOffsetX, -1, 1);
    Limit(camera.VerticalArmLength, 0, 1.5f);
    Limit(camera.CameraSide, 0, 1);
    Limit(camera.CollisionRadius, 0.05f, 0.5f);
    Limit(camera.PitchMin, -89, -5);
    Limit(camera.PitchMax, 5, 89);
    Limit(camera.BodyRotationSharpness, 1, 40);
}

void NormalizeControls(ControlsSettingsData& controls) {
    LimitSensitivity(controls.Desktop.MouseSensitivity);
    LimitSensitivity(controls.Desktop.GamepadSensitivity);
    Limit(controls.Desktop.CameraSmoothing, 0, 1);
    NormalizeCamera(controls.Desktop.Camera);

    LimitSensitivity(controls.Mobile.LookSensitivity);
    Limit(controls.Mobile.JoystickSize, 0.6f, 1.6f);
    Limit(controls.Mobile.ControlsOpacity, 0, 1);
    NormalizeCamera(controls.Mobile.Camera);
}

}  // namespace

void GameSettingsStore::Normalize(GameSettingsData& data) const {
    auto& audio = data.Audio;
    for (auto* volume : {&audio.MasterVolume, &audio.MusicVolume, &audio.EffectsVolume, &audio.UiVolume})
        Limit(*volume, 0, 1);
    NormalizeGraphics(engine, data.Graphics);
    NormalizeControls(data.Controls);

    const bool english = base::EqualsIgnoreCase(data.Gameplay.LanguageCode, GameLocalization::English);
    // Writing the constant back also evens out the letter case of a stored code.
    data.Gameplay.LanguageCode = english ? GameLocalization::English : GameLocalization::Russian;
}

}  // namespace quarne::shell
