#pragma once

#include "ports/world_lifecycle_port.hpp"
#include "shell/presentation/client_screen_host.hpp"

namespace quarne::app {

/// The world as the player's keys see it. The session is in the world as soon as loading begins, but a menu opened
/// then would lie unseen under the loading screen, and the pause menu would stop the clock that the load needs.
class PresentedWorldState final : public ports::IWorldLifecyclePort {
public:
    PresentedWorldState(ports::IWorldLifecyclePort& sessionWorld, const shell::IClientScreenHost& screenHost)
        : world(sessionWorld), host(screenHost) {}

    bool IsInWorld() const override {
        return host.State() == shell::ClientPrimaryScreenState::InWorld && world.IsInWorld();
    }
    base::Signal<>& WorldReset() override { return world.WorldReset(); }
    base::Signal<protocol::CharacterReleased>& CharacterReleased() override { return world.CharacterReleased(); }

private:
    ports::IWorldLifecyclePort& world;
    const shell::IClientScreenHost& host;
};

}  // namespace quarne::app
