#pragma once

#include "player/input/player_input_state.hpp"

namespace quarne::player {

/// Copies what the on-screen controls gathered into the input state.
class MobilePlayerInputSource final : public engine::Component, public ILocalPlayerOwnedBehaviour {
public:
    MobilePlayerInputSource() : Component(ExecutionOrder::InputSource) {}

private:
    void OnCreate() override { state = Object().Get<PlayerInputState>(); }
    void OnUpdate() override;

    engine::Handle<PlayerInputState> state;
};

}  // namespace quarne::player
