/*
 * Moves the gathered touch input into the player's input state on a phone, and clears that state
 * while the touch controls are inactive.
 */
#include "player/input/mobile_player_input_source.hpp"

#include "player/input/android_mobile_input.hpp"
#include "player/input/look_rates.hpp"
#include "shell/settings/game_settings_store.hpp"

namespace quarne::player {

void MobilePlayerInputSource::OnUpdate() {
    if (!state || !GetEngine().IsPhone())
        return;
    auto& touch = Service<AndroidMobileInput>();
    if (!touch.Active)
        return state->ClearGameplayInput();

    const float sensitivity = Service<shell::GameSettingsStore>().Current().Controls.Mobile.LookSensitivity;
    // Caps the length and keeps the direction: (1, 1) becomes about (0.71, 0.71).
    state->MoveInput(engine::ClampLength(touch.Move, 1));
    state->LookInput(touch.ConsumeLook() * (sensitivity * LookDegreesPerPixel));
    state->SprintInput(touch.Sprint);
    state->JumpInput(touch.ConsumeJump());
}

}  // namespace quarne::player
