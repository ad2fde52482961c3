/*
 * Turns keyboard, mouse and gamepad into the player's input state at each update, and decides when
 * the cursor is locked. An update first checks that gameplay owns the input; if not, it clears the
 * state and marks the jump as spent. Otherwise it writes move, jump, sprint and look, and settles
 * the cursor last, by whether the world is still loading. Look comes from either the mouse or the
 * stick in a given frame, not from a sum of both.
 */
#include "player/input/desktop_player_input_source.hpp"

#include "base/text.hpp"
#include "engine/input/input.hpp"
#include "engine/input/player_input.hpp"
#include "engine/scene/singleton.hpp"
#include "player/bindings/game_key_bindings.hpp"
#include "player/bindings/gameplay_binding_coordinator.hpp"
#include "player/camera/player_camera_view_controller.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "player/input/look_rates.hpp"
#include "shell/loading/game_loading_screen.hpp"
#include "shell/settings/game_settings_store.hpp"
#include "world/player_spawn_gate.hpp"

namespace quarne::player {

namespace {

using engine::Vec2;

// Compared with a squared length, so it stands for a movement of 0.001.
constexpr float StillMouseSquared = 0.000001f;

Vec2 Inverted(Vec2 look, bool horizontally, bool vertically) {
    return {horizontally ? -look.x : look.x, vertically ? -look.y : look.y};
}

}  // namespace

void DesktopPlayerInputSource::SetCursorState(engine::Engine& engine, bool locked) {
    engine.Service<engine::Input>().SetCursor(locked ? engine::LockedCursor : engine::FreeCursor);
}

void DesktopPlayerInputSource::OnCreate() {
    state = Object().Get<PlayerInputState>();
    playerInput = Object().Get<engine::PlayerInput>();
    GameplayBindingCoordinator::ApplyAll(playerInput.Get());
    Listen(Service<engine::Input>().FocusChanged, [this](bool focused) { OnFocusChanged(focused); });
}

void DesktopPlayerInputSource::OnUpdate() {
    if (!state || GetEngine().IsPhone())
        return;
    if (!GameplayOwnsInput(GetEngine())) {
        state->ClearGameplayInput();
        // A button still held when gameplay gets the input back must not make the character jump;
        // `WriteJump` lifts this once it sees the button up.
        jumpIsSpent = true;
        if (Service<DesktopInputContextState>().Current() == DesktopInputContext::LoginRegister)
            GiveCursorBack();  // In every other context the open layers decide about it.
        return;
    }

    const auto& settings = Service<shell::GameSettingsStore>().Current().Controls.Desktop;
    if (const auto* move = FindAction("Move"))
        state->OnMove(move->ReadValue());
    WriteJump();
    WriteSprint(settings.HoldToSprint);
    ToggleViewIfAsked();
    state->OnLook(ReadLook(settings));

    if (IsWorldLoading())
        GiveCursorBack();
    else if (cursorLocked)
        TakeCursor();
}

void DesktopPlayerInputSource::OnFocusChanged(bool focused) {
    if (!focused || !IsActiveAndEnabled() || !GameplayOwnsInput(GetEngine()) || IsWorldLoading())
        return;
    // Sets the cursor either way, whereas an update with `cursorLocked` off never locks it.
    holdsCursor = cursorLocked;
    SetCursorState(GetEngine(), cursorLocked);
}

const engine::InputAction* DesktopPlayerInputSource::FindAction(std::string_view name) const {
    return playerInput ? playerInput->FindAction(name) : nullptr;
}

void DesktopPlayerInputSource::WriteJump() {
    const auto* jump = FindAction("Jump");
    if (!jump)
        return;
    // Once cleared, the flag stays clear until gameplay loses the input again, so an ordinary held
    // jump is not affected.
    jumpIsSpent = jumpIsSpent && jump->IsPressed();
    if (jump->WasPressedThisFrame())
        state->OnJump(false);  // It may have been let go and pressed again since the last frame.
    // After a quick release and press, the false above and the true here give the state a fresh
    // rising edge, which it counts as a new press.
    state->OnJump(jump->IsPressed() && !jumpIsSpent);
}

void DesktopPlayerInputSource::WriteSprint(bool holdToSprint) {
    const auto* sprint = FindAction("Sprint");
    if (!sprint)
        return;
    // The toggle is kept here and not in the input state, so clearing that state for a menu does
    // not switch it off: the sprint resumes afterwards.
    if (!holdToSprint && sprint->WasPressedThisFrame())
        toggledSprint = !toggledSprint;
    state->OnSprint(holdToSprint ? sprint->IsPressed() : toggledSprint);
}

void DesktopPlayerInputSource::ToggleViewIfAsked() {
    if (!Service<GameKeyBindings>().WasPressedThisFrame(GameBindingAction::ToggleView))
        return;
    if (auto* cameraView = Object().Get<PlayerCameraViewController>())
        cameraView->Toggle();
}

Vec2 DesktopPlayerInputSource::ReadLook(const shell::DesktopControlsSettings& settings) const {
    if (MouseSteersLook()) {
        // Mouse travel is already an amount for this frame, so no frame time enters. Ten pixels at
        // sensitivity 1 turn the view by 10 * 0.08 = 0.8 degrees.
        const Vec2 turn = Service<engine::Input>().MouseDelta() * (settings.MouseSensitivity * LookDegreesPerPixel);
        return Inverted(turn, settings.InvertMouseX, settings.InvertMouseY);
    }
    const auto* look = FindAction("Look");
    if (!look)
        return Vec2(0);
    // Only the stick: the pixels of a free mouse would be taken for an enormous deflection.
    const Vec2 stick = look->ReadValue(engine::InputDevice::Gamepad);
    // A deflection is a rate, so it needs the frame time: a full push at sensitivity 1 over 0.02 s
    // gives 140 * 0.02 = 2.8 degrees.
    const float degrees = settings.GamepadSensitivity * StickLookDegreesPerSecond * Time().UnscaledDelta;
    return Inverted(stick * degrees, false, settings.GamepadInvertY);
}

bool DesktopPlayerInputSource::MouseSteersLook() const {
    const auto& input = Service<engine::Input>();
    if (!cursorInputForLook || !input.IsCursorLocked())
        return false;
    const auto scheme = playerInput ? std::string_view(playerInput->CurrentControlScheme()) : "";
    // A blank scheme counts as the mouse. Under any other scheme, mouse movement in this frame
    // still takes the look away from the stick.
    return base::IsBlank(scheme) || scheme == KeyboardMouseScheme ||
           engine::LengthSquared(input.MouseDelta()) > StillMouseSquared;
}

// The session is in the world long before the player is; until then the loading screen needs the cursor.
bool DesktopPlayerInputSource::IsWorldLoading() const {
    const auto* gate = Object().GetInParents<world::PlayerSpawnGate>();
    return (gate && gate->IsClosed()) || engine::FindSingleton<shell::GameLoadingScreen>(GetEngine());
}

void DesktopPlayerInputSource::TakeCursor() {
    holdsCursor = true;
    SetCursorState(GetEngine(), true);
}

void DesktopPlayerInputSource::GiveCursorBack() {
    // Frees the cursor only if this source holds it, so repeated calls leave alone a cursor that
    // was set elsewhere in the meantime.
    if (std::exchange(holdsCursor, false))
        SetCursorState(GetEngine(), false);
}

}  // namespace quarne::player
