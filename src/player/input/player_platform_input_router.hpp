#pragma once

#include "player/execution_order.hpp"
#include "player/player_contracts.hpp"

namespace quarne::player {

/// Leaves the player with exactly one enabled input source: touch on a phone, else keyboard, mouse and gamepad.
class PlayerPlatformInputRouter final : public engine::Component, public ILocalPlayerOwnedBehaviour {
public:
    PlayerPlatformInputRouter() : Component(ExecutionOrder::InputRouter) {}

    void ConfigureForCurrentPlatform();

private:
    void OnCreate() override;
};

}  // namespace quarne::player
