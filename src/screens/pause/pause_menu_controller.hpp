#pragma once

#include "engine/scene/component.hpp"
#include "ui/router/ui_layer.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace quarne::engine {
class Text;
}

namespace quarne::ui {
class SettingsMenuController;
}

namespace quarne::screens {

/// The menu that pauses the game, and the host of the settings window in the world. It ends with its scene.
class PauseMenuController final : public engine::Component {
public:
    /// `leaveWorld` does the confirmed return to sign-in: it releases the character and loads the scene anew.
    /// Without it the menu only loads the scene.
    explicit PauseMenuController(std::function<void()> leaveWorld = {});
    ~PauseMenuController() override;

    /// The scene's menu, which is made when there is none.
    static PauseMenuController& EnsureCreated(engine::Engine& engine, std::function<void()> leaveWorld = {});

    static bool IsOpen(const engine::Engine& engine);
    static void ToggleFromMobile(engine::Engine& engine);
    static float MouseSensitivity(engine::Engine& engine);
    static bool EscapePressed(engine::Engine& engine);

    void SetOpen(bool value);
    void Resume() { SetOpen(false); }
    void OpenSettings();
    void ReturnFromSettings();
    void OpenDeveloperConsole();
    void ConfirmReturnToLogin();
    /// Only the first call counts.
    void ReturnToLogin();
    static void ConfirmQuitGame(engine::Engine& engine);
    /// Saves the settings first.
    static void QuitGame(engine::Engine& engine);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void BuildCanvas();
    void BuildCard(engine::SceneObject& parent);
    void CreateSettingsMenu();
    void ApplyPauseVisibility(bool shown);
    void ApplySettingsVisibility(bool shown);
    void ReportSettingsFailure(const std::exception& error);
    /// An empty text hides the line.
    void SetDiagnostic(std::string_view text);

    std::function<void()> returnToSignIn;
    engine::Handle<engine::SceneObject> canvasObject;
    engine::Handle<engine::SceneObject> pausePanel;
    engine::Handle<engine::SceneObject> defaultPauseButton;
    engine::Handle<engine::Text> diagnosticText;
    std::unique_ptr<ui::SettingsMenuController> settingsMenu;
    ui::UiLayerHandle pauseLayer;
    ui::UiLayerHandle settingsLayer;
    bool isOpen = false;
    bool initialized = false;
    bool returningToLogin = false;
};

}  // namespace quarne::screens
