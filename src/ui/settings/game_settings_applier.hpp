#pragma once

#include "engine/platform/display.hpp"
#include "engine/scene/component.hpp"
#include "shell/settings/game_settings_store.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace quarne::ports {
class IRuntimeWorldPresentationState;
}

namespace quarne::ui {

/// Takes the player's settings into the engine: all of them when it is created or asked to, and those of the camera
/// after every scene load.
class GameSettingsApplier final : public engine::Component {
public:
    GameSettingsApplier() : Component(-9500) {}

    /// Without a world, a switch of the quality level never waits.
    static GameSettingsApplier& EnsureCreated(engine::Engine& engine,
                                              std::shared_ptr<ports::IRuntimeWorldPresentationState> world);
    static void ResetStaticState(engine::Engine& engine);

    /// Also writes the quality level and its name, as the engine has them, into `data`.
    static void Apply(engine::Engine& engine, shell::GameSettingsData& data, bool applyResolution);
    /// Everything that is stored, the resolution too.
    static void ApplyCurrent(engine::Engine& engine);
    static void ApplySceneBoundSettings(engine::Engine& engine, const shell::GameSettingsData& data);
    static void ApplyDisplaySettings(engine::Engine& engine, const shell::GraphicsSettingsData& graphics,
                                     bool applyResolution);
    /// While terrain is loaded only the tier's options change, and the level follows in `PrepareWorldLoad`.
    static void ApplyQualityPreset(engine::Engine& engine, shell::GraphicsSettingsData& graphics);
    /// For the start of every world load, once the cameras exist and before the terrain is built: makes a quality
    /// switch that was put off, and gives the new camera its settings.
    static void PrepareWorldLoad(engine::Engine& engine);

    static engine::DisplayMode ResolveDisplayMode(const shell::GraphicsSettingsData& graphics);
    /// Letter case does not matter.
    static std::optional<int> FindQualityLevel(std::string_view presetName);

    float MusicVolume() const { return Current().Audio.MusicVolume; }
    float EffectsVolume() const { return Current().Audio.EffectsVolume; }
    float UiVolume() const { return Current().Audio.UiVolume; }
    float MouseSensitivity() const { return Current().Controls.Desktop.MouseSensitivity; }
    bool HoldToSprint() const { return Current().Controls.Desktop.HoldToSprint; }
    bool ShowFps() const { return Current().Gameplay.ShowFps; }

private:
    void OnCreate() override;
    const shell::GameSettingsData& Current() const { return Service<shell::GameSettingsStore>().Current(); }
};

}  // namespace quarne::ui
