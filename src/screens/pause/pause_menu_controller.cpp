/*
 * Runs the pause menu as a layer of the screen router. Opening and closing are requests to the
 * router, which calls back to switch the canvas and the card, so those callbacks are where the
 * visible state changes. Settings are a second layer on the same canvas, built on first use, and
 * the card gives way while they are shown. Leaving for sign-in or quitting passes through a
 * confirmation dialog and closes all layers first.
 */
#include "screens/pause/pause_menu_controller.hpp"

#include "base/log.hpp"
#include "base/type_name.hpp"
#include "engine/canvas/events/focus.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/singleton.hpp"
#include "player/input/chat_input_capture.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "shell/localization/localization_keys.hpp"
#include "shell/presentation/game_scene.hpp"
#include "shell/settings/game_settings_store.hpp"
#include "ui/dialogs/ui_confirmation_dialog.hpp"
#include "ui/menu/runtime_menu_kit.hpp"
#include "ui/platform/ui_safe_area.hpp"
#include "ui/router/ui_screen_router.hpp"
#include "ui/settings/settings_menu_controller.hpp"
#include "ui/settings/settings_ui_factory.hpp"

namespace quarne::screens {

using engine::Align;
using ui::UiScreenRouter;
namespace Factory = ui::SettingsUiFactory;
namespace Keys = shell::LocalizationKeys;

namespace {

constexpr int SortingOrder = 30000;
constexpr engine::Color DimColor{0, 0, 0, 0.74f};
constexpr engine::Color DiagnosticColor{1, 0.4f, 0.35f, 1};
constexpr engine::Vec2 CardSize{500, 620};
constexpr float ButtonHeight = 72;

engine::Text& Centered(engine::Text& text) {
    text.SetAlign(Align::Center);
    return text;
}

}  // namespace

PauseMenuController::PauseMenuController(std::function<void()> leaveWorld)
    : Component(-9000), returnToSignIn(std::move(leaveWorld)) {}

PauseMenuController::~PauseMenuController() = default;

PauseMenuController& PauseMenuController::EnsureCreated(engine::Engine& engine, std::function<void()> leaveWorld) {
    auto* menu = engine::FindSingleton<PauseMenuController>(engine);
    if (!menu)
        menu = &engine.GetScene().Create("PauseMenuController").Add<PauseMenuController>();
    // An empty function leaves the earlier one in place, so a caller that only needs the menu to
    // exist does not undo the way back to sign-in.
    if (leaveWorld)
        menu->returnToSignIn = std::move(leaveWorld);
    return *menu;
}

bool PauseMenuController::IsOpen(const engine::Engine& engine) {
    const auto* menu = engine::FindSingleton<PauseMenuController>(engine);
    // The flag is set by the visibility callback, so it tells what the router last applied and not
    // what was last requested.
    return menu && menu->isOpen;
}

void PauseMenuController::ToggleFromMobile(engine::Engine& engine) {
    // Without a menu there may be no pause layer to toggle, and this call does not create one.
    if (engine::FindSingleton<PauseMenuController>(engine))
        UiScreenRouter::Instance(engine).Toggle(ui::UiLayerIds::Pause);
}

float PauseMenuController::MouseSensitivity(engine::Engine& engine) {
    return engine.Service<shell::GameSettingsStore>().Current().Controls.Desktop.MouseSensitivity;
}

bool PauseMenuController::EscapePressed(engine::Engine& engine) {
    return engine.Service<engine::Input>().WasPressed(engine::Key::Escape);
}

void PauseMenuController::OnCreate() {
    if (!engine::ClaimSingleton(*this)) {
        base::LogWarning("Duplicate PauseMenuController destroyed.");
        return;
    }
    try {
        // The canvas has to exist before the layer is registered: the registration takes the
        // default button, and its callback uses the canvas and the card.
        BuildCanvas();
        pauseLayer = UiScreenRouter::Instance(GetEngine())
                         .Register(*this, {.Id = ui::UiLayerIds::Pause,
                                           .Options = ui::UiLayerOptions::FullscreenMenu,
                                           .SetVisible = [this](bool shown) { ApplyPauseVisibility(shown); },
                                           .DefaultSelection = defaultPauseButton});
        initialized = true;
        base::LogInfo("Pause menu constructed and left closed.");
    } catch (const std::exception& error) {
        // The object survives a failure, but initialized stays false, which turns the settings and
        // console actions into no-ops.
        base::LogError("Pause menu initialization failed:\n{0}", error.what());
    }
}

// The callbacks of both layers capture this object, so the layers have to be given up before it
// goes away.
void PauseMenuController::OnDestroy() {
    settingsLayer.Dispose();
    pauseLayer.Dispose();
}

void PauseMenuController::BuildCanvas() {
    canvasObject = Object().AddChild("PauseMenuCanvas");
    // The canvas is switched off before it is filled, so nothing shows until the router opens the
    // layer.
    canvasObject->SetActive(false);
    ui::RuntimeMenuKit::CreateCanvas(*canvasObject, SortingOrder);
    Factory::CreateImage(*canvasObject, "Dim", DimColor).GetRect().Stretch();
    BuildCard(ui::UiSafeArea::Create(*canvasObject).Object());
}

void PauseMenuController::BuildCard(engine::SceneObject& parent) {
    auto& card = Factory::CreateImage(parent, "PausePanel", Factory::CardColor).Object();
    pausePanel = card;
    card.SetActive(false);
    // Only the height follows the content. The width stays at 500, and the 620 is just where the
    // height starts.
    RectOf(card).Place(Align::Center, {}, CardSize).FitToContent(engine::Fit::Height);
    card.Add<engine::VerticalLayout>(engine::StackStyle{
        .Padding = engine::Insets::Sides(32, 28), .Spacing = 10, .Align = Align::Top, .ExpandWidth = true});

    Centered(Factory::AddHeader(card, Keys::Pause.Title, 38));
    Centered(Factory::AddDescription(card, "QUARNE GAME"));
    Factory::AddSpacer(card, 16);

    // The layout stacks children in the order they are added, so the order of these calls is the
    // order on the screen. Resume is kept as the button that is selected when the menu opens.
    defaultPauseButton = Factory::AddButton(card, Keys::Pause.Resume, [this] { Resume(); }, ButtonHeight).Object();
    Factory::AddButton(card, Keys::Settings.Title, [this] { OpenSettings(); }, ButtonHeight);
    Factory::AddButton(card, Keys::Extended.ConsoleTitle, [this] { OpenDeveloperConsole(); }, ButtonHeight);
    Factory::AddButton(card, Keys::Pause.ReturnToMenu, [this] { ConfirmReturnToLogin(); }, ButtonHeight);
    Factory::AddButton(card, Keys::Pause.Exit, [this] { ConfirmQuitGame(GetEngine()); }, ButtonHeight);

    diagnosticText = Factory::CreateText(card, "", {.Size = 13, .Align = Align::Center, .Color = DiagnosticColor});
    Factory::SetHeight(diagnosticText->Object(), 62);
    SetDiagnostic("");
    Centered(Factory::AddDescription(card, Keys::Extended.PauseResumeHint));
}

void PauseMenuController::SetOpen(bool value) {
    if (value)
        pauseLayer.Open();
    else
        pauseLayer.Close();
}

void PauseMenuController::ApplyPauseVisibility(bool shown) {
    // The flag changes first because closing the settings runs their own callback, which reads it.
    // Were it still true, that callback would bring the card back while the menu is closing.
    isOpen = shown;
    if (!shown)
        settingsLayer.Close();
    canvasObject->SetActive(shown);
    // If the settings are already open, the card stays hidden behind them.
    pausePanel->SetActive(shown && !settingsLayer.IsOpen());
    SetDiagnostic("");
}

void PauseMenuController::OpenSettings() {
    if (!initialized)
        return;
    try {
        // Building the settings and opening them share one try block, so a failure in either ends
        // up as a message on the card.
        if (!settingsLayer.IsRegistered())
            CreateSettingsMenu();
        settingsLayer.Open();
        // This drops the selection, which may still be on a button of the card that was just
        // hidden.
        Service<engine::Focus>().Select(nullptr);
    } catch (const std::exception& error) {
        ReportSettingsFailure(error);
    }
}

void PauseMenuController::CreateSettingsMenu() {
    // The window is created first, since the layer's callback uses it without a check. If
    // registering throws, the layer stays unregistered and the next attempt builds a new window in
    // place of this one.
    settingsMenu = std::make_unique<ui::SettingsMenuController>(*canvasObject, [this] { ReturnFromSettings(); });
    settingsLayer = UiScreenRouter::Instance(GetEngine())
                        .Register(*this, {.Id = ui::UiLayerIds::Settings,
                                          .Options = ui::UiLayerOptions::ModalDialog,
                                          .SetVisible = [this](bool shown) { ApplySettingsVisibility(shown); },
                                          .BackRequested = [this] { ReturnFromSettings(); }});
}

void PauseMenuController::ApplySettingsVisibility(bool shown) {
    // The window first: when it fails to open, the card is still there.
    if (shown)
        settingsMenu->Show();
    else
        settingsMenu->Hide();
    // The canvas serves both layers, so it stays on while either is shown; the card needs the
    // pause menu open and the settings closed. With settings shown and the pause layer closed, the
    // canvas is on and the card off.
    canvasObject->SetActive(shown || isOpen);
    pausePanel->SetActive(!shown && isOpen);
    SetDiagnostic("");
}

// Both the window's own way back and the router's back request end here. Closing an open layer
// hides the window through the callback; otherwise the window is hidden directly.
void PauseMenuController::ReturnFromSettings() {
    if (settingsLayer.IsOpen())
        settingsLayer.Close();
    else if (settingsMenu)
        settingsMenu->Hide();
}

void PauseMenuController::ReportSettingsFailure(const std::exception& error) {
    // There is no window to hide if its constructor was what failed.
    if (settingsMenu)
        settingsMenu->Hide();
    pausePanel->SetActive(true);
    SetDiagnostic(
        Service<shell::GameLocalization>().Format(Keys::Extended.PauseSettingsOpenFailed, base::DescribeError(error)));
    base::LogError("Settings menu initialization failed:\n{0}", error.what());
}

void PauseMenuController::SetDiagnostic(std::string_view text) {
    // The text has already been formatted, so it is shown as it stands and not looked up as a key.
    shell::GameLocalizationUi::ShowVerbatim(*diagnosticText, text);
    diagnosticText->Object().SetActive(!text.empty());
}

void PauseMenuController::OpenDeveloperConsole() {
    if (!initialized)
        return;
    // The pause layer closes before the console opens, so the console does not lie on top of the
    // menu.
    pauseLayer.Close();
    UiScreenRouter::Instance(GetEngine()).Open(ui::UiLayerIds::Console);
}

void PauseMenuController::ConfirmReturnToLogin() {
    // The dialog may outlive this menu, so it holds a handle that turns false once the menu is
    // gone, and not a plain pointer.
    const auto confirmed = [menu = engine::Handle(*this)] {
        if (menu)
            menu->ReturnToLogin();
    };
    ui::UiConfirmationDialog::Show(GetEngine(), Keys::Dialog.ExitToMenuTitle, Keys::Dialog.ExitToMenuMessage,
                                   confirmed);
}

void PauseMenuController::ReturnToLogin() {
    // The exchange sets the flag and tests it in one step, so a second confirmation does nothing.
    if (std::exchange(returningToLogin, true))
        return;
    // The settings window hangs from the same canvas, so its buttons are locked too if it has been
    // built.
    for (auto* button : Object().GetAllInChildren<engine::Button>(engine::Search::All))
        button->SetInteractable(false);

    auto& router = UiScreenRouter::Instance(GetEngine());
    // Closing layers can change the cursor, so the free cursor is asked for only after that.
    router.CloseAll();
    router.SetGameplayCursorState(engine::FreeCursor);
    Service<player::ChatInputCapture>().Reset();
    router.SetGameplayCursorState(engine::FreeCursor);  // Whoever heard of the reset may have taken the cursor.

    // When no way back was given, loading the game scene again takes its place.
    if (returnToSignIn)
        returnToSignIn();
    else
        GetScene().Load(std::string(shell::GameSceneName));
}

void PauseMenuController::ConfirmQuitGame(engine::Engine& engine) {
    // The dialog keeps a reference to the engine and none to a menu, so this works without a menu,
    // but the engine has to outlive the dialog.
    ui::UiConfirmationDialog::Show(engine, Keys::Dialog.ExitGameTitle, Keys::Dialog.ExitGameMessage,
                                   [&engine] { QuitGame(engine); });
}

void PauseMenuController::QuitGame(engine::Engine& engine) {
    auto& store = engine.Service<shell::GameSettingsStore>();
    // The settings are written before anything is torn down, so changes made in this session are
    // kept.
    store.Save(store.Current());
    UiScreenRouter::Instance(engine).CloseAll();
    engine.Quit();
}

}  // namespace quarne::screens
