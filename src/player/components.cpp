#include "player/components.hpp"

#include "engine/assets/component_registry.hpp"
#include "player/input/desktop_player_input_source.hpp"
#include "player/input/mobile_player_input_source.hpp"
#include "player/input/player_input_state.hpp"
#include "player/input/player_platform_input_router.hpp"
#include "player/movement/character_rigidbody_push.hpp"
#include "player/movement/local_player_input_bridge.hpp"
#include "player/movement/player_locomotion.hpp"

namespace quarne::player {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<PlayerInputState>("PlayerInputState");
    registry.Add<PlayerPlatformInputRouter>("PlayerPlatformInputRouter");
    registry.Add<DesktopPlayerInputSource>("DesktopPlayerInputSource");
    registry.Add<MobilePlayerInputSource>("MobilePlayerInputSource");
    registry.Add<PlayerLocomotion>("PlayerLocomotion");
    registry.Add<FirstPersonMotor>("FirstPersonMotor");
    registry.Add<CharacterRigidbodyPush>("CharacterRigidbodyPush");
    registry.Add<LocalPlayerInputBridge>("LocalPlayerInputBridge");
}

}  // namespace quarne::player
