/*
 * Groups the audio, graphics, control and gameplay settings into one record that is read from and
 * written to a single JSON document. The parts carry their own defaults, descriptions and
 * equality, and the whole record combines them. Some graphics defaults, such as level -1 and size
 * 0, name no real choice; normalisation replaces them with what the engine reports.
 */
#pragma once

#include "shell/settings/controls_settings_data.hpp"

#include <string>

namespace quarne::engine {
class Engine;
}

namespace quarne::shell {

struct AudioSettingsData {
    // Volumes are normalised to 0 to 1.
    float MasterVolume = 1;
    float MusicVolume = 0.8f;
    float EffectsVolume = 1;
    float UiVolume = 1;

    static void Describe(auto& self, auto& json) {
        json.Field(self.MasterVolume, "MasterVolume");
        json.Field(self.MusicVolume, "MusicVolume");
        json.Field(self.EffectsVolume, "EffectsVolume");
        json.Field(self.UiVolume, "UiVolume");
    }
    bool operator==(const AudioSettingsData&) const = default;
};

struct GraphicsSettingsData {
    static constexpr int DefaultFrameRateLimit = 120;

    /// Holds over `QualityLevel`, so that a stored choice survives a new order of the levels.
    std::string QualityPresetName;
    // Minus one is no level. With a blank preset name, normalisation then takes the engine's
    // present level.
    int QualityLevel = -1;
    /// The name of one of the engine's screen modes.
    std::string DisplayModeName;
    // Except on phones, decides the mode when the mode name matches none, with true giving a
    // full-screen window. Normalisation then rewrites it to agree with the mode.
    bool Fullscreen = false;
    bool VSync = false;
    // Normalised to 30 to 240, so 0 becomes 30 and does not mean unlimited.
    int FrameRateLimit = DefaultFrameRateLimit;
    // Zero or less is replaced by the present screen width.
    int ResolutionWidth = 0;
    int ResolutionHeight = 0;
    float FieldOfView = 70;  ///< Degrees.

    static void Describe(auto& self, auto& json) {
        json.Field(self.QualityPresetName, "QualityPresetName");
        json.Field(self.QualityLevel, "QualityLevel");
        json.Field(self.DisplayModeName, "DisplayModeName");
        json.Field(self.Fullscreen, "Fullscreen");
        json.Field(self.VSync, "VSync");
        json.Field(self.FrameRateLimit, "FrameRateLimit");
        json.Field(self.ResolutionWidth, "ResolutionWidth");
        json.Field(self.ResolutionHeight, "ResolutionHeight");
        json.Field(self.FieldOfView, "FieldOfView");
    }
    bool operator==(const GraphicsSettingsData&) const = default;
};

struct GameplaySettingsData {
    bool ShowFps = false;
    bool ShowDeveloperOverlay = true;
    bool ShowInteractionHints = true;
    // Normalised to one of two codes; one that does not match English becomes Russian.
    std::string LanguageCode = "ru";

    static void Describe(auto& self, auto& json) {
        json.Field(self.ShowFps, "ShowFps");
        json.Field(self.ShowDeveloperOverlay, "ShowDeveloperOverlay");
        json.Field(self.ShowInteractionHints, "ShowInteractionHints");
        json.Field(self.LanguageCode, "LanguageCode");
    }
    bool operator==(const GameplaySettingsData&) const = default;
};

/// Everything that the player can set. A copy is independent of its original.
struct GameSettingsData {
    AudioSettingsData Audio;
    GraphicsSettingsData Graphics;
    ControlsSettingsData Controls;
    GameplaySettingsData Gameplay;

    /// The defaults, with the graphics that the engine runs with now.
    static GameSettingsData CreateDefaults(engine::Engine& engine);
    static std::string GetCurrentQualityPresetName(engine::Engine& engine);

    static void Describe(auto& self, auto& json) {
        json.Field(self.Audio, "Audio");
        json.Field(self.Graphics, "Graphics");
        json.Field(self.Controls, "Controls");
        json.Field(self.Gameplay, "Gameplay");
    }
    bool operator==(const GameSettingsData&) const = default;
};

}  // namespace quarne::shell
