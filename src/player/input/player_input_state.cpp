/*
 * Counts jump presses by their rising edge, and lets an imposed movement hide what the source
 * writes.
 */
#include "player/input/player_input_state.hpp"

namespace quarne::player {

void PlayerInputState::ClearGameplayInput() {
    written = {.JumpPressGeneration = written.JumpPressGeneration};
    previousJump = false;
}

void PlayerInputState::JumpInput(bool value) {
    if (value && !previousJump && !imposed)
        ++written.JumpPressGeneration;
    previousJump = written.Jump = value;
}

void PlayerInputState::Impose(engine::Vec2 move, bool sprint) {
    // The count is carried over, so that readers comparing counts see no false press.
    imposed = {.Move = move, .JumpPressGeneration = written.JumpPressGeneration, .Sprint = sprint};
}

void PlayerInputState::EndImposed() {
    imposed.reset();
    ClearGameplayInput();
}

}  // namespace quarne::player
