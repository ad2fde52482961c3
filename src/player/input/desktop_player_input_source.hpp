#pragma once

#include "player/input/player_input_state.hpp"

namespace quarne::engine {
class InputAction;
class PlayerInput;
}  // namespace quarne::engine

namespace quarne::shell {
struct DesktopControlsSettings;
}

namespace quarne::player {

/// Writes keyboard, mouse and gamepad into the input state, and keeps the cursor locked while the player plays.
///
/// Every action is read here, behind the same gates, so nothing typed into a window reaches the character.
class DesktopPlayerInputSource final : public engine::Component, public ILocalPlayerOwnedBehaviour {
public:
    DesktopPlayerInputSource() : Component(ExecutionOrder::InputSource) {}

    static void Describe(auto& self, auto& json) {
        json.Field(self.cursorLocked, "cursorLocked");
        json.Field(self.cursorInputForLook, "cursorInputForLook");
    }

    /// Locked and hidden, or free and visible.
    static void SetCursorState(engine::Engine& engine, bool locked);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { GiveCursorBack(); }
    void OnFocusChanged(bool focused);

    const engine::InputAction* FindAction(std::string_view name) const;
    void WriteJump();
    void WriteSprint(bool holdToSprint);
    void ToggleViewIfAsked();
    engine::Vec2 ReadLook(const shell::DesktopControlsSettings& settings) const;
    bool MouseSteersLook() const;

    bool IsWorldLoading() const;
    void TakeCursor();
    void GiveCursorBack();

    bool cursorLocked = true;
    bool cursorInputForLook = true;
    engine::Handle<PlayerInputState> state;
    engine::Handle<engine::PlayerInput> playerInput;
    bool toggledSprint = false;
    /// The jump button has not been let go since a window had the input: its press was meant for that window.
    bool jumpIsSpent = false;
    bool holdsCursor = false;
};

}  // namespace quarne::player
