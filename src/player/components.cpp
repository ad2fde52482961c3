#include "player/components.hpp"

#include "engine/assets/component_registry.hpp"
#include "player/input/desktop_player_input_source.hpp"
#include "player/input/mobile_player_input_source.hpp"
#include "player/input/player_input_state.hpp"
#include "player/input/player_platform_input_router.hpp"

namespace quarne::player {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<PlayerInputState>("PlayerInputState");
    registry.Add<PlayerPlatformInputRouter>("PlayerPlatformInputRouter");
    registry.Add<DesktopPlayerInputSource>("DesktopPlayerInputSource");
    registry.Add<MobilePlayerInputSource>("MobilePlayerInputSource");
}

}  // namespace quarne::player
