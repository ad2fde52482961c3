#pragma once

#include "engine/input/controls.hpp"
#include "player/bindings/game_binding_action.hpp"

#include <span>
#include <string>

namespace quarne::engine {
class Engine;
class InputAction;
class PlayerInput;
}  // namespace quarne::engine

namespace quarne::player {

class GameplayKeyBindingStore;

inline constexpr std::string_view KeyboardMouseScheme = "KeyboardMouse";

struct GameBindingDefinition {
    GameBindingAction Action;
    GameBindingCategory Category;
    engine::Key DefaultKey;
    std::string_view LabelKey;
    /// Empty for a key that the game polls itself.
    std::string_view InputActionName = {};
    std::string_view CompositePartName = {};

    /// In the interface language.
    std::string Label(engine::Engine& engine) const;
    bool IsPlayerInputBinding() const { return !InputActionName.empty(); }
};

/// Service: which key works which action. No two actions share a key: whoever takes another's gives its own in return.
class GameKeyBindings {
public:
    explicit GameKeyBindings(engine::Engine& owner);

    static std::span<const GameBindingDefinition> Definitions();
    static engine::Key GetDefault(GameBindingAction action);
    engine::Key Get(GameBindingAction action) const;
    std::optional<GameBindingAction> TryFindActionUsingKey(engine::Key key, GameBindingAction except) const;

    /// Stored at once. `applyImmediately` also rebuilds the bindings of every player.
    void Set(GameBindingAction action, engine::Key key, bool applyImmediately);
    /// Takes the default key back, by the same swap as `Set`.
    void Reset(GameBindingAction action, bool applyImmediately);
    void ResetAll();

    /// By its key or its gamepad button. False outside the gameplay context. Allocates nothing.
    bool WasPressedThisFrame(GameBindingAction action) const;

    std::string GetDisplayName(GameBindingAction action) const { return GetDisplayName(Get(action)); }
    std::string GetDisplayName(engine::Key key) const;

    /// Overrides the keyboard bindings whose keys differ from the defaults.
    void ApplyToPlayerInput(engine::PlayerInput& playerInput) const;
    /// A blank name asks for a binding outside any composite.
    static std::optional<std::size_t> FindKeyboardBindingIndex(const engine::InputAction& inputAction,
                                                               std::string_view compositePartName);
    static std::string ToKeyboardControlPath(engine::Key key);

    // These two give the first fault that they find, as key=value pairs for the log, or nothing when all is well.
    std::optional<std::string> ValidateStoredProfile() const;
    std::optional<std::string> ValidatePlayerInput(engine::PlayerInput& playerInput) const;

private:
    void Persist(GameBindingAction action, engine::Key key);
    std::optional<std::string> ValidateBinding(engine::PlayerInput& playerInput,
                                               const GameBindingDefinition& definition) const;

    engine::Engine& engine;
    GameplayKeyBindingStore& store;
};

}  // namespace quarne::player
