#include "player/components.hpp"

#include "engine/assets/component_registry.hpp"
#include "player/input/player_input_state.hpp"

namespace quarne::player {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<PlayerInputState>("PlayerInputState");
}

}  // namespace quarne::player
