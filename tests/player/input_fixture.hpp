/*
 * Sets up a running test engine with a player that reads input, so that tests can send events and
 * look at the resulting frame. The interface flags and the session are fakes that a test can
 * change while it runs.
 */
#pragma once

#include "engine/assets/assets.hpp"
#include "engine/input/player_input.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "player/input/player_input_state.hpp"
#include "player/input/player_platform_input_router.hpp"
#include "ports/ui_input_state.hpp"
#include "support/fake_ports.hpp"
#include "support/user_input.hpp"

namespace quarne::tests {

// Plain flags that a test sets directly. Only Menu blocks gameplay input by itself, but any of the
// three counts as an open layer.
struct FakeUiState : ports::IUiInputState {
    bool Console = false;
    bool Settings = false;
    bool Menu = false;

    bool IsConsoleOpen() const override { return Console; }
    bool IsSettingsOpen() const override { return Settings; }
    bool IsGameplayInputBlocked() const override { return Menu; }
    bool HasOpenLayers() const override { return Console || Settings || Menu; }
};

/// A session in the world with nothing open, and a player that has the game's actions and this build's input source.
struct InputScene {
    explicit InputScene(engine::EngineOptions options = {}) : Game(std::move(options)) {
        Session->EnterWorld();
        Game.Service<player::DesktopInputContextState>().SetUiState(&Ui);
        Game.Service<player::DesktopInputContextState>().SetWorldState(Session);
        Player.Add<player::PlayerPlatformInputRouter>();
        // Lets the new behaviours run once before a test sends its first input.
        Game.StepFrame();
    }

    player::PlayerInputFrame Frame() const { return State.ReadFrame(); }

    // The order matters: the engine's services are given Ui and Session, which therefore outlive
    // Game, and the references below are made from Game and Player.
    FakeUiState Ui;
    std::shared_ptr<FakePorts> Session = std::make_shared<FakePorts>();
    TestEngine Game;
    engine::SceneObject& Player = Game.Create("Player");
    engine::PlayerInput& Actions = Player.Add<engine::PlayerInput>(
        Game.Service<engine::Assets>().Require<engine::InputActionSet>("Quarne/Input/Player"));
    player::PlayerInputState& State = Player.Add<player::PlayerInputState>();
};

}  // namespace quarne::tests
