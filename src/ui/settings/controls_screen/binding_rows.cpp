/*
 * Runs the rebinding cycle of a controls row and adapts it to keyboard and gamepad. A click sets
 * the waiting flag, shows the prompt and starts a capture in the derived row. The capture's
 * callbacks end in FinishCapture, which refreshes the whole tree after a rebind and just this row
 * after a cancel. The waiting flag decides whether an end still counts, so it changes before the
 * capture is started or cancelled. The derived rows hold no binding themselves: they read and
 * write it through services.
 */
#include "ui/settings/controls_screen/binding_rows.hpp"

#include "base/text.hpp"
#include "engine/input/input.hpp"
#include "engine/input/player_input.hpp"
#include "player/bindings/game_key_bindings.hpp"
#include "player/bindings/gamepad_binding_overrides.hpp"
#include "player/bindings/key_rebind_capture.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "shell/localization/localization_keys.hpp"
#include "ui/settings/settings_ui_factory.hpp"

#include <algorithm>
#include <utility>

namespace quarne::ui {

using player::GameKeyBindings;
using player::GamepadBindingOverrides;
using player::KeyRebindCapture;
using shell::LocalizationKeys::Extended;

namespace {

constexpr float ButtonHeight = 42;
constexpr float ResetButtonWidth = 96;

// The index must be below the number of bindings. Either the group or the effective path is enough
// to count as a gamepad binding.
bool IsGamepadBinding(const engine::InputAction& action, std::size_t index) {
    return base::ContainsIgnoreCase(action.Bindings()[index].Groups, "Gamepad") ||
           base::ContainsIgnoreCase(action.EffectivePath(index), "Gamepad");
}

std::string ResolveGamepadBinding(engine::PlayerInput* playerInput, std::string_view actionName) {
    const auto* action = playerInput ? playerInput->FindAction(actionName) : nullptr;
    std::vector<std::string> texts;
    for (std::size_t index = 0; action && index < action->Bindings().size(); ++index) {
        auto text = action->DisplayText(index);
        // Texts that are blank or already listed are skipped, so bindings shown as A, A and B give
        // "A / B".
        if (IsGamepadBinding(*action, index) && !base::IsBlank(text) && std::ranges::count(texts, text) == 0)
            texts.push_back(std::move(text));
    }
    return texts.empty() ? "—" : base::Join(texts, " / ");
}

}  // namespace

void BindingRow::OnCreate() {
    // Refresh uses this button without a check, so it must exist before the row is first
    // refreshed.
    bindingButton = AddButton("Binding", options.ButtonWidth, [this] { StartWaiting(); });
    if (options.HasResetButton) {
        resetButton = AddButton(shell::LocalizationKeys::Common.Reset, ResetButtonWidth, [this] {
            ResetBinding();
            ReportChange();
        });
    }
}

engine::Button& BindingRow::AddButton(std::string_view label, float width, std::function<void()> action) {
    auto& button = SettingsUiFactory::AddButton(Object(), label, std::move(action), ButtonHeight);
    SettingsUiFactory::SetWidth(button.Object(), width);
    return button;
}

void BindingRow::OnDisable() {
    // The flag is cleared first, so if cancelling runs the cancel callback, FinishCapture returns
    // without refreshing a row that is being disabled.
    if (std::exchange(waiting, false))
        CancelCapture();
}

void BindingRow::RefreshAll(engine::SceneObject& anyObject) {
    for (auto* row : anyObject.Root().GetAllInChildren<BindingRow>())
        row->Refresh();
}

void BindingRow::Refresh() {
    auto& label = SettingsUiFactory::LabelOf(*bindingButton);
    if (waiting)
        shell::GameLocalizationUi::Bind(label, prompt);
    else
        shell::GameLocalizationUi::ShowVerbatim(label, DisplayText());
    // Both buttons are locked during the wait, so a second click cannot start another capture or
    // reset the binding under it.
    bindingButton->SetInteractable(!waiting && CanCapture());
    if (resetButton)
        resetButton->SetInteractable(!waiting && CanReset());
}

void BindingRow::StartWaiting() {
    // The flag comes before BeginCapture, so that even a capture that ends within that call is
    // accepted. Refreshing in between keeps the prompt from overwriting its result.
    waiting = true;
    Refresh();
    BeginCapture();
}

void BindingRow::FinishCapture(bool rebound) {
    // Only the first end of a wait counts; a late or repeated one finds the flag cleared.
    if (!std::exchange(waiting, false))
        return;
    if (rebound)
        ReportChange();
    else
        Refresh();
}

void BindingRow::ReportChange() {
    // The rows show the new bindings before the listener runs. Changed must be set, as calling an
    // empty std::function throws.
    RefreshAll(Object());
    options.Changed();
}

KeyBindingRow::KeyBindingRow(Options rowOptions, player::GameBindingAction boundAction)
    : BindingRow(std::move(rowOptions), Extended.SettingsControlsPressKey), action(boundAction) {}

std::string KeyBindingRow::DisplayText() const {
    return Service<GameKeyBindings>().GetDisplayName(action);
}

void KeyBindingRow::BeginCapture() {
    const auto bind = [this](engine::Key key) {
        // The key is stored before the wait finishes, because finishing makes the rows read their
        // display names again.
        Service<GameKeyBindings>().Set(action, key, /*applyImmediately=*/true);
        FinishCapture(/*rebound=*/true);
    };
    KeyRebindCapture::Begin(GetEngine(), bind, [this] { FinishCapture(/*rebound=*/false); });
}

void KeyBindingRow::CancelCapture() {
    KeyRebindCapture::Cancel(GetEngine());
}

void KeyBindingRow::ResetBinding() {
    Service<GameKeyBindings>().Reset(action, /*applyImmediately=*/true);
}

GamepadBindingRow::GamepadBindingRow(Options rowOptions, engine::PlayerInput* player, std::string_view boundAction)
    : BindingRow(std::move(rowOptions), Extended.SettingsDesktopControlsGamepadPressButton), playerInput(player),
      actionName(boundAction) {}

std::string GamepadBindingRow::DisplayText() const {
    return ResolveGamepadBinding(playerInput.Get(), actionName);
}

bool GamepadBindingRow::CanCapture() const {
    // Capturing needs a connected gamepad to press, whereas resetting works without one.
    return CanReset() && Service<engine::Input>().HasGamepad();
}

bool GamepadBindingRow::CanReset() const {
    return GamepadBindingOverrides::CanRebind(playerInput.Get(), actionName);
}

void GamepadBindingRow::BeginCapture() {
    // Both callbacks hold this row, so the capture must not outlive it; OnDisable cancels one that
    // is still waiting.
    Service<GamepadBindingOverrides>().Begin(
        playerInput.Get(), actionName, [this](const std::string&) { FinishCapture(/*rebound=*/true); },
        [this] { FinishCapture(/*rebound=*/false); });
}

void GamepadBindingRow::CancelCapture() {
    Service<GamepadBindingOverrides>().Cancel();
}

void GamepadBindingRow::ResetBinding() {
    // The rows are not refreshed here, since the reset button's action calls ReportChange right
    // after this.
    Service<GamepadBindingOverrides>().Reset(playerInput.Get(), actionName);
}

}  // namespace quarne::ui
