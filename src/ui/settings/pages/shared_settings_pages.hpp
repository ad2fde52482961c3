/*
 * Declares the audio, gameplay and language pages. They hold no state: the caller passes the same
 * working copy to Build and ResetToDefaults.
 */
#pragma once

#include "shell/localization/localization_keys.hpp"
#include "ui/settings/settings_page.hpp"

namespace quarne::ui {

/// Only shows the volumes.
class AudioSettingsPage final : public ISettingsPage {
public:
    std::string_view Id() const override { return "audio"; }
    std::string_view Title() const override { return shell::LocalizationKeys::Settings.Audio; }
    // `changed` goes unused, as there is no control that could edit a value. To show new volumes
    // the page has to be built again.
    engine::SceneObject& Build(engine::SceneObject& parent, shell::GameSettingsData& workingCopy,
                               const std::function<void()>& changed) const override;
    void ResetToDefaults(engine::Engine& engine, shell::GameSettingsData& workingCopy) const override;
};

/// Only shows its options. Its reset includes the language.
class GameplaySettingsPage final : public ISettingsPage {
public:
    std::string_view Id() const override { return "gameplay"; }
    std::string_view Title() const override { return shell::LocalizationKeys::Settings.Gameplay; }
    // Ignores `changed` too, and turns each flag into a yes or no text.
    engine::SceneObject& Build(engine::SceneObject& parent, shell::GameSettingsData& workingCopy,
                               const std::function<void()>& changed) const override;
    void ResetToDefaults(engine::Engine& engine, shell::GameSettingsData& workingCopy) const override;
};

/// Switches the language at once.
class LanguageSettingsPage final : public ISettingsPage {
public:
    std::string_view Id() const override { return "language"; }
    std::string_view Title() const override { return shell::LocalizationKeys::Settings.Language; }
    // Calls `changed` after the switch is done. The engine and the working copy must outlive the
    // page, whose dropdown refers to both.
    engine::SceneObject& Build(engine::SceneObject& parent, shell::GameSettingsData& workingCopy,
                               const std::function<void()>& changed) const override;
    // Goes back to Russian at once, by the same route as a choice in the dropdown, but without a
    // call to `changed`.
    void ResetToDefaults(engine::Engine& engine, shell::GameSettingsData& workingCopy) const override;
};

}  // namespace quarne::ui
