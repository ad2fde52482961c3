/*
 * Picks the input source for the platform when the player is created, disabling the other one
 * before it enables the chosen one.
 */
#include "player/input/player_platform_input_router.hpp"

#include "player/input/desktop_player_input_source.hpp"
#include "player/input/mobile_player_input_source.hpp"

namespace quarne::player {

namespace {

template <class Used, class Unused>
void Choose(engine::SceneObject& player) {
    if (auto* unused = player.Get<Unused>())
        unused->SetEnabled(false);
    player.GetOrAdd<Used>().SetEnabled(true);
}

}  // namespace

void PlayerPlatformInputRouter::ConfigureForCurrentPlatform() {
    if (GetEngine().IsPhone())
        Choose<MobilePlayerInputSource, DesktopPlayerInputSource>(Object());
    else
        Choose<DesktopPlayerInputSource, MobilePlayerInputSource>(Object());
}

void PlayerPlatformInputRouter::OnCreate() {
    // Comes first, because both sources look the state up once in `OnCreate` and do nothing
    // without it.
    Object().GetOrAdd<PlayerInputState>();
    ConfigureForCurrentPlatform();
}

}  // namespace quarne::player
