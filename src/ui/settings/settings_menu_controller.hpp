#pragma once

#include "engine/scene/handle.hpp"
#include "shell/settings/game_settings_data.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarne::engine {
class SceneObject;
}

namespace quarne::ui {

class ISettingsPage;
class SettingsMenuView;

/// The settings window. It edits a working copy, and nothing is stored before Apply. Closing without Apply takes
/// back the language, while the other previews last until the settings are next applied.
class SettingsMenuController {
public:
    /// Builds the window, hidden, under an object that fills its canvas. It goes when this does.
    SettingsMenuController(engine::SceneObject& parent, std::function<void()> whenCloseRequested);
    SettingsMenuController(const SettingsMenuController&) = delete;
    SettingsMenuController& operator=(const SettingsMenuController&) = delete;
    ~SettingsMenuController();

    /// Opens on a fresh working copy and on the page that was shown last.
    void Show();
    void Hide();
    bool IsVisible() const;
    /// Ignores an unknown id.
    void ShowPage(std::string_view pageId);

    /// When saving fails, the window says so and stays dirty.
    void Apply();
    /// Hides the window and tells its host.
    void Close();
    void ResetCurrentPage();

    bool IsDirty() const { return dirty; }
    void SetDirty(bool value);

    /// The key of the line under a page's title.
    static std::string_view GetDescription(std::string_view pageId);

private:
    const ISettingsPage* FindPage(std::string_view pageId) const;
    void ShowOutcomeOfLastSave();
    void HideControlsScreen();

    engine::Engine& engine;
    std::function<void()> closeRequested;
    std::vector<std::unique_ptr<ISettingsPage>> pages;
    std::unique_ptr<SettingsMenuView> view;
    shell::GameSettingsData workingCopy;
    std::string activePageId;
    engine::Handle<engine::SceneObject> activePageObject;
    bool dirty = false;
    bool lastSaveFailed = false;
    std::string languageAtOpen;
    bool appliedSinceOpen = false;
};

}  // namespace quarne::ui
