#pragma once

namespace quarne::player {

/// The keyboard actions that a player can rebind. The names are stored in the player's files.
enum class GameBindingAction {
    MoveForward,
    MoveBackward,
    MoveLeft,
    MoveRight,
    Jump,
    Sprint,
    Chat,
    Inventory,
    Party,
    Pause,
    Console,
    ToggleView,
};

enum class GameBindingCategory { Movement, Interface };

}  // namespace quarne::player
