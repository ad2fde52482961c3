/*
 * Declares the phone's own graphics and controls pages, which hold no state and work on the
 * working copy they are handed.
 */
#pragma once

#include "shell/localization/localization_keys.hpp"
#include "ui/settings/settings_page.hpp"

namespace quarne::ui {

/// Previews every edit in the engine, and its reset applies the whole working copy.
class MobileGraphicsSettingsPage final : public ISettingsPage {
public:
    // The same id as the desktop graphics page, so an id alone does not tell the two apart.
    std::string_view Id() const override { return "graphics"; }
    std::string_view Title() const override { return shell::LocalizationKeys::Settings.Graphics; }
    // The engine and the working copy must outlive the page, as its callbacks refer to both.
    engine::SceneObject& Build(engine::SceneObject& parent, shell::GameSettingsData& workingCopy,
                               const std::function<void()>& changed) const override;
    void ResetToDefaults(engine::Engine& engine, shell::GameSettingsData& workingCopy) const override;
};

// Edits only the Mobile part of the controls.
class MobileControlsSettingsPage final : public ISettingsPage {
public:
    std::string_view Id() const override { return "controls"; }
    std::string_view Title() const override { return shell::LocalizationKeys::Settings.Controls; }
    engine::SceneObject& Build(engine::SceneObject& parent, shell::GameSettingsData& workingCopy,
                               const std::function<void()>& changed) const override;
    void ResetToDefaults(engine::Engine& engine, shell::GameSettingsData& workingCopy) const override;
};

}  // namespace quarne::ui
