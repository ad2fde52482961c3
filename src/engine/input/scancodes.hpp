#pragma once

#include "engine/input/controls.hpp"

#include <SDL_scancode.h>

namespace quarne::engine {

/// `Key::None` for a key that has no name here.
Key KeyAt(SDL_Scancode scancode);

}  // namespace quarne::engine
