/*
 * Fills the content of the controls screen with the cards for one device: a line of information,
 * the options, the bindings and a button that resets the bindings. Option widgets are added
 * through a SettingsForm that carries the change callback, while each binding row gets the
 * callback in its own options. The reset buttons go to the binding coordinator first, then refresh
 * the rows, then report the change. Nothing is kept here between calls, so the caller must empty
 * the content before it builds another page.
 */
#include "ui/settings/controls_screen/device_tabs.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "engine/input/input.hpp"
#include "engine/input/player_input.hpp"
#include "engine/scene/scene.hpp"
#include "player/bindings/game_key_bindings.hpp"
#include "player/bindings/gameplay_binding_coordinator.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/localization/localization_keys.hpp"
#include "shell/settings/controls_settings_data.hpp"
#include "ui/settings/controls_screen/binding_rows.hpp"
#include "ui/settings/settings_form.hpp"
#include "ui/settings/settings_ui_factory.hpp"

namespace quarne::ui {

using engine::SceneObject;
using player::GameBindingCategory;
using shell::LocalizationKeys::Extended;
namespace Factory = SettingsUiFactory;
namespace Coordinator = player::GameplayBindingCoordinator;

namespace {

constexpr float CardPadding = 18;
constexpr engine::TextStyle ActionStyle{.Size = 18};
// Shared by the mouse and the gamepad slider, so a change of the range affects both.
constexpr SliderRange Sensitivity{0.25f, 2.5f, SliderUnit::Factor};

// The cards follow the order of this list, and a key definition whose category is missing from it
// gets no row on the page.
constexpr struct KeyCategory {
    GameBindingCategory Category;
    const char* Title;
    const char* Description;
} KeyCategories[] = {
    {GameBindingCategory::Movement, Extended.SettingsControlsMovement, Extended.SettingsControlsMovementHint},
    {GameBindingCategory::Interface, Extended.SettingsControlsInterface, Extended.SettingsControlsInterfaceHint},
};

// Each name is handed to its GamepadBindingRow and, in lower case, ends the localization key of
// the row's label. The rows follow this order, and an action that isn't listed can't be rebound
// here.
constexpr std::string_view GamepadActions[] = {"Move", "Look", "Jump", "Sprint", "Inventory", "Party", "Pause"};

void AddInformation(SceneObject& content, std::string_view text) {
    Factory::AddDescription(Factory::CreateSectionCard(content, "ControlsInfo0", CardPadding, 6), text)
        .SetAlign(engine::Align::Left);
}

SettingsForm AddOptionsCard(const SettingsForm& tab, std::string name, std::string_view title) {
    return tab.AddCard({.Name = std::move(name), .Title = title, .Padding = CardPadding, .Spacing = 8});
}

void AddKeyboardCategory(const SettingsForm& tab, const KeyCategory& category, const std::function<void()>& changed) {
    const auto card = tab.AddCard({.Name = base::Format("{0}ControlsCard", category.Category),
                                   .Title = category.Title,
                                   .Description = category.Description,
                                   .Padding = CardPadding});
    // All definitions are gone through once for each category, so the rows of a card keep the
    // order in which Definitions lists them.
    for (const auto& definition : player::GameKeyBindings::Definitions()) {
        if (definition.Category != category.Category)
            continue;
        auto& row = Factory::CreateSettingRow(card.Object(), base::Format("{0}KeyboardRow", definition.Action), 62);
        Factory::AddRowLabel(row, definition.LabelKey, ActionStyle);
        row.Add<KeyBindingRow>(BindingRow::Options{.ButtonWidth = 196, .HasResetButton = true, .Changed = changed},
                               definition.Action);
    }
}

// Returns a key for the row's label, not the finished text. "Jump" gives
// "settings.desktop_controls.action.jump"; if Get hands that key back unchanged, there is no text
// for it, and the plain name "Jump" is returned in its place.
std::string LocalizeActionName(engine::Engine& engine, std::string_view actionName) {
    const auto key = "settings.desktop_controls.action." + base::ToLower(actionName);
    return engine.Service<shell::GameLocalization>().Get(key) == key ? std::string(actionName) : key;
}

void AddGamepadBindingRow(SceneObject& card, engine::PlayerInput* playerInput, std::string_view actionName,
                          const std::function<void()>& changed) {
    auto& row = Factory::CreateSettingRow(card, base::Format("{0}GamepadRow", actionName), 60);
    Factory::AddRowLabel(row, LocalizeActionName(card.GetEngine(), actionName), ActionStyle);
    row.Add<GamepadBindingRow>(BindingRow::Options{.ButtonWidth = 220, .HasResetButton = true, .Changed = changed},
                               playerInput, actionName);
}

// Takes a handle because the reset button may be pressed long after the page was built. The rows
// get the pointer as it is now, while the button asks the handle again at each press.
void AddGamepadBindings(const SettingsForm& tab, engine::Handle<engine::PlayerInput> playerInput,
                        const std::function<void()>& changed) {
    auto& card = tab.AddCard({.Name = "GamepadBindingsCard",
                              .Title = Extended.SettingsDesktopControlsGamepadBindings,
                              .Description = Extended.SettingsDesktopControlsGamepadRebindHint,
                              .Padding = CardPadding})
                     .Object();
    for (const auto actionName : GamepadActions)
        AddGamepadBindingRow(card, playerInput.Get(), actionName, changed);

    // The card can be captured by reference because the button lies inside it and goes with it.
    // The callback is copied, so the button doesn't depend on the caller's function object.
    const auto resetAll = [&card, playerInput, changed] {
        Coordinator::ResetGamepadToDefaults(card.GetEngine(), playerInput.Get());
        // Must follow the reset, or the rows would go on showing the old bindings.
        BindingRow::RefreshAll(card);
        changed();
    };
    auto& lastRow = Factory::CreateRow(card, "ResetRow", 50);
    auto& reset = Factory::AddButton(lastRow, Extended.SettingsDesktopControlsGamepadResetAll, resetAll, 46);
    Factory::SetWidth(reset.Object(), 280);
}

}  // namespace

// The sliders and toggles are given fields of `controls` itself, so the object must last as long
// as the page does.
void BuildKeyboardTab(SceneObject& content, shell::DesktopControlsSettings& controls,
                      const std::function<void()>& changed) {
    const SettingsForm tab(content, changed);
    AddInformation(content, Extended.SettingsControlsRebindDescription);

    const auto options = AddOptionsCard(tab, "DesktopCameraOptionsCard", Extended.SettingsControlsMouseCamera);
    options.AddSlider(Extended.SettingsControlsMouseSensitivity, Sensitivity, controls.MouseSensitivity);
    options.AddSlider(Extended.SettingsControlsCameraDistance, {2.5f, 6.5f, SliderUnit::Metres},
                      controls.Camera.Distance);
    options.AddToggle(Extended.SettingsControlsInvertMouseX, controls.InvertMouseX);
    options.AddToggle(Extended.SettingsControlsInvertMouseY, controls.InvertMouseY);

    for (const auto& category : KeyCategories)
        AddKeyboardCategory(tab, category, changed);

    // Refreshes the whole content and not one card, because the key rows are spread over a card
    // for each category.
    const auto resetAll = [&content, changed] {
        Coordinator::ResetKeyboardToDefaults(content.GetEngine());
        BindingRow::RefreshAll(content);
        changed();
    };
    Factory::AddButton(content, Extended.SettingsControlsResetAll, resetAll, 50);
}

void BuildGamepadTab(SceneObject& content, shell::DesktopControlsSettings& controls,
                     const std::function<void()>& changed) {
    auto& engine = content.GetEngine();
    // In a scene without a PlayerInput this is null, and it is passed on as such to the
    // coordinator and the rows.
    auto* playerInput = engine.GetScene().Find<engine::PlayerInput>();
    // Comes before the rows are made, so that they start from the bindings this call leaves in
    // place.
    Coordinator::ApplyAll(playerInput);

    const SettingsForm tab(content, changed);
    // Chosen once, at build time. DesktopControlsScreen::ReadDevices rebuilds the page when a
    // gamepad comes or goes, which keeps the text true.
    AddInformation(content, engine.Service<engine::Input>().HasGamepad()
                                ? Extended.SettingsDesktopControlsGamepadConnected
                                : Extended.SettingsDesktopControlsGamepadNotConnected);

    const auto options = AddOptionsCard(tab, "GamepadOptionsCard", Extended.SettingsDesktopControlsGamepadOptions);
    options.AddSlider(Extended.SettingsDesktopControlsGamepadSensitivity, Sensitivity, controls.GamepadSensitivity);
    options.AddToggle(Extended.SettingsDesktopControlsGamepadInvertY, controls.GamepadInvertY);
    options.AddToggle(Extended.SettingsDesktopControlsGamepadVibration, controls.GamepadVibration);

    AddGamepadBindings(tab, playerInput, changed);
}

}  // namespace quarne::ui
