#pragma once

#include "engine/scene/math.hpp"
#include "shell/localization/localization_keys.hpp"
#include "ui/settings/settings_page.hpp"

#include <vector>

namespace quarne::ui {

/// Previews nothing: its edits take effect on Apply.
class GraphicsSettingsPage final : public ISettingsPage {
public:
    /// Each usable size once, from the fewest pixels to the most.
    static std::vector<engine::Int2> BuildResolutionOptions(std::vector<engine::Int2> candidates);

    std::string_view Id() const override { return "graphics"; }
    std::string_view Title() const override { return shell::LocalizationKeys::Settings.Graphics; }
    engine::SceneObject& Build(engine::SceneObject& parent, shell::GameSettingsData& workingCopy,
                               const std::function<void()>& changed) const override;
    void ResetToDefaults(engine::Engine& engine, shell::GameSettingsData& workingCopy) const override;
};

/// The keys that open windows, which are stored at once and not in the working copy.
class ControlsSettingsPage final : public ISettingsPage {
public:
    std::string_view Id() const override { return "controls"; }
    std::string_view Title() const override { return shell::LocalizationKeys::Settings.Controls; }
    engine::SceneObject& Build(engine::SceneObject& parent, shell::GameSettingsData& workingCopy,
                               const std::function<void()>& changed) const override;
    void ResetToDefaults(engine::Engine& engine, shell::GameSettingsData& workingCopy) const override;
};

}  // namespace quarne::ui
