/*
 * Gives each rebindable gameplay action one keyboard key and carries that choice into the engine's
 * player input. The table holds the defaults, the store holds the player's changes, and Get
 * combines the two. Set and Reset alter the store and can have GameplayBindingCoordinator rebuild
 * the players, which calls back into ValidateStoredProfile, ApplyToPlayerInput and
 * ValidatePlayerInput in that order. WasPressedThisFrame reads the key directly, so it also serves
 * actions that have no input action in the table.
 */
#include "player/bindings/game_key_bindings.hpp"

#include "engine/input/input.hpp"
#include "engine/input/player_input.hpp"
#include "engine/scene/scene.hpp"
#include "player/bindings/gameplay_binding_coordinator.hpp"
#include "player/bindings/gameplay_key_binding_store.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "shell/localization/game_localization.hpp"

#include <algorithm>

namespace quarne::player {

namespace {

using engine::Key;
using enum GameBindingAction;
using enum GameBindingCategory;

// The default keys must differ from one another: the repair of a faulty profile is a return to
// these defaults, and a duplicate here would fail validation again after every repair. The four
// movement rows share the input action "Move" and are told apart by the composite part.
constexpr GameBindingDefinition Table[] = {
    {MoveForward, Movement, Key::W, "settings.controls.move_forward", "Move", "up"},
    {MoveBackward, Movement, Key::S, "settings.controls.move_backward", "Move", "down"},
    {MoveLeft, Movement, Key::A, "settings.controls.move_left", "Move", "left"},
    {MoveRight, Movement, Key::D, "settings.controls.move_right", "Move", "right"},
    {Jump, Movement, Key::Space, "settings.controls.jump", "Jump"},
    {Sprint, Movement, Key::LeftShift, "settings.controls.sprint", "Sprint"},
    {Chat, Interface, Key::Enter, "settings.controls.open_chat"},
    {Inventory, Interface, Key::I, "settings.controls.inventory"},
    {Party, Interface, Key::P, "settings.controls.party"},
    {Pause, Interface, Key::Escape, "settings.controls.pause"},
    {Console, Interface, Key::Backquote, "settings.controls.console"},
    {ToggleView, Interface, Key::C, "settings.controls.toggle_view"},
};

// Keys missing from this list are shown by their enum name. Space is handled in GetDisplayName
// because its caption is translated.
constexpr std::pair<Key, std::string_view> KeyCaptions[] = {
    {Key::LeftShift, "Left Shift"},
    {Key::RightShift, "Right Shift"},
    {Key::LeftAlt, "Left Alt"},
    {Key::RightAlt, "Right Alt"},
    {Key::LeftCtrl, "Left Ctrl"},
    {Key::RightCtrl, "Right Ctrl"},
    {Key::Escape, "Esc"},
    {Key::NumpadEnter, "Num Enter"},
    {Key::LeftArrow, "←"},
    {Key::RightArrow, "→"},
    {Key::UpArrow, "↑"},
    {Key::DownArrow, "↓"},
};

bool IsKeyboardBinding(const engine::InputBinding& binding) {
    return base::ContainsIgnoreCase(binding.Groups, KeyboardMouseScheme) ||
           base::ContainsIgnoreCase(binding.Path, "<Keyboard>");
}

// A part name selects one part of a composite: MoveForward asks for "up" and so gets the binding
// that holds W, not the composite itself. With a blank name, composites and their parts are both
// passed over.
bool HasShape(const engine::InputBinding& binding, std::string_view compositePartName) {
    if (base::IsBlank(compositePartName))
        return binding.IsPlain();
    return binding.IsPartOfComposite && base::EqualsIgnoreCase(binding.Name, compositePartName);
}

/// Through the player's input action of the same name. The scene is searched only in a frame with a press.
bool WasPressedOnGamepad(engine::Engine& engine, GameBindingAction action) {
    const auto isPress = [](const engine::InputEvent& event) {
        const auto* button = std::get_if<engine::GamepadButtonEvent>(&event);
        return button && button->Down;
    };
    if (std::ranges::none_of(engine.Service<engine::Input>().Events(), isPress))
        return false;
    auto* playerInput = engine.GetScene().Find<engine::PlayerInput>();
    // The lookup uses the enum name, not InputActionName. For Jump the two agree, but MoveForward
    // looks for an action called "MoveForward", not "Move".
    const auto* inputAction = playerInput ? playerInput->FindAction(base::EnumName(action)) : nullptr;
    return inputAction && inputAction->WasPressedThisFrame();
}

}  // namespace

std::string GameBindingDefinition::Label(engine::Engine& engine) const {
    return engine.Service<shell::GameLocalization>().Get(LabelKey);
}

GameKeyBindings::GameKeyBindings(engine::Engine& owner)
    : engine(owner), store(owner.Service<GameplayKeyBindingStore>()) {}

std::span<const GameBindingDefinition> GameKeyBindings::Definitions() {
    return Table;
}

Key GameKeyBindings::GetDefault(GameBindingAction action) {
    const auto* definition = std::ranges::find(Table, action, &GameBindingDefinition::Action);
    return definition == std::end(Table) ? Key::None : definition->DefaultKey;
}

Key GameKeyBindings::Get(GameBindingAction action) const {
    return store.TryGet(action).value_or(GetDefault(action));
}

// The first holder in table order wins. Leaving out `except` keeps an action from being reported
// as the holder of its own key.
std::optional<GameBindingAction> GameKeyBindings::TryFindActionUsingKey(Key key, GameBindingAction except) const {
    for (const auto& definition : Table) {
        if (definition.Action != except && Get(definition.Action) == key)
            return definition.Action;
    }
    return std::nullopt;
}

void GameKeyBindings::Set(GameBindingAction action, Key key, bool applyImmediately) {
    // Read before anything is stored, because the holder of the new key receives this one.
    const Key previous = Get(action);
    if (key == Key::None || key == previous)
        return;
    // With the defaults in force, giving Jump LeftShift first moves Sprint to Space and then
    // stores LeftShift for Jump. Both actions stay bound and no key is shared.
    if (const auto holder = TryFindActionUsingKey(key, action))
        Persist(*holder, previous);
    Persist(action, key);
    if (applyImmediately)
        GameplayBindingCoordinator::ApplyAllToAllPlayerInputs(engine);
}

void GameKeyBindings::Reset(GameBindingAction action, bool applyImmediately) {
    // Applying is put off until the store has been reset, so the players are rebuilt once. If Jump
    // and Sprint had been swapped, resetting Jump also returns LeftShift to Sprint.
    Set(action, GetDefault(action), false);
    store.Reset(action);  // A document written by hand may name the default key itself.
    if (applyImmediately)
        GameplayBindingCoordinator::ApplyAllToAllPlayerInputs(engine);
}

void GameKeyBindings::ResetAll() {
    GameplayBindingCoordinator::ResetKeyboardToDefaults(engine);
}

// A default is kept as the absence of an entry. ApplyToPlayerInput then leaves that binding as
// authored, and a later change to the table reaches every action without an entry.
void GameKeyBindings::Persist(GameBindingAction action, Key key) {
    if (key == GetDefault(action))
        store.Reset(action);
    else
        store.Set(action, key);
}

bool GameKeyBindings::WasPressedThisFrame(GameBindingAction action) const {
    // The context is checked first, so typing in a menu or the console works no gameplay action.
    // The gamepad is asked only when the key was not pressed.
    return engine.Service<DesktopInputContextState>().AllowsGameplayInput() &&
           (engine.Service<engine::Input>().WasPressed(Get(action)) || WasPressedOnGamepad(engine, action));
}

std::string GameKeyBindings::GetDisplayName(Key key) const {
    if (key == Key::Space)
        return engine.Service<shell::GameLocalization>().Get("settings.controls.space");
    for (const auto& [captioned, caption] : KeyCaptions) {
        if (captioned == key)
            return std::string(caption);
    }
    return std::string(base::EnumName(key));
}

void GameKeyBindings::ApplyToPlayerInput(engine::PlayerInput& playerInput) const {
    for (const auto& definition : Table) {
        // Asks the store and not Get, so an action without an entry gets no override. This method
        // never removes one either: the caller must clear old overrides first, or a key that was
        // reset would stay in force on the player.
        const auto key = store.TryGet(definition.Action);
        auto* action = definition.IsPlayerInputBinding() ? playerInput.FindAction(definition.InputActionName) : nullptr;
        if (!key || !action)
            continue;
        // A missing keyboard binding is passed over here; ValidatePlayerInput is what reports it.
        if (const auto index = FindKeyboardBindingIndex(*action, definition.CompositePartName))
            action->ApplyBindingOverride(*index, ToKeyboardControlPath(*key));
    }
}

std::optional<std::size_t> GameKeyBindings::FindKeyboardBindingIndex(const engine::InputAction& inputAction,
                                                                     std::string_view compositePartName) {
    return inputAction.FindBinding([&](const engine::InputBinding& binding) {
        return IsKeyboardBinding(binding) && HasShape(binding, compositePartName);
    });
}

std::string GameKeyBindings::ToKeyboardControlPath(Key key) {
    return engine::ControlPath(key);
}

std::optional<std::string> GameKeyBindings::ValidateStoredProfile() const {
    std::map<Key, GameBindingAction> holders;
    for (const auto& definition : Table) {
        const Key key = Get(definition.Action);
        if (key == Key::None)
            return base::Format("reason=unassigned action={0}", definition.Action);
        if (const auto [holder, isFirst] = holders.try_emplace(key, definition.Action); !isFirst)
            return base::Format("reason=duplicate key={0} actions={1},{2}", key, holder->second, definition.Action);
    }
    return std::nullopt;
}

std::optional<std::string> GameKeyBindings::ValidatePlayerInput(engine::PlayerInput& playerInput) const {
    if (!playerInput.HasActions())
        return "reason=no_action_asset";
    for (const auto& definition : Table) {
        if (auto fault = definition.IsPlayerInputBinding() ? ValidateBinding(playerInput, definition) : std::nullopt)
            return fault;
    }
    return std::nullopt;
}

std::optional<std::string> GameKeyBindings::ValidateBinding(engine::PlayerInput& playerInput,
                                                            const GameBindingDefinition& definition) const {
    const auto* action = playerInput.FindAction(definition.InputActionName);
    if (!action)
        return base::Format("reason=missing_action action={0}", definition.InputActionName);
    const auto index = FindKeyboardBindingIndex(*action, definition.CompositePartName);
    if (!index)
        return base::Format("reason=missing_keyboard_binding action={0}", definition.Action);

    // Get falls back to the default, so this also catches an authored binding that disagrees with
    // the table, even when the player has changed nothing.
    const auto expected = ToKeyboardControlPath(Get(definition.Action));
    const auto& actual = action->EffectivePath(*index);
    if (base::EqualsIgnoreCase(expected, actual))
        return std::nullopt;
    return base::Format("reason=path_mismatch action={0} expected={1} actual={2}", definition.Action, expected, actual);
}

}  // namespace quarne::player
