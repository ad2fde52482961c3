#include "engine/components.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/input/player_input.hpp"

namespace quarne::engine {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AudioListener>("AudioListener");
    registry.Add<PlayerInput>("PlayerInput");
}

}  // namespace quarne::engine
