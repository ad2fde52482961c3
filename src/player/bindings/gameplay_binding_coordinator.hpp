#pragma once

#include "base/signal.hpp"

namespace quarne::engine {
class Engine;
class PlayerInput;
}  // namespace quarne::engine

namespace quarne::player {

/// The one way from the stored bindings to a player's actions.
namespace GameplayBindingCoordinator {

/// Rebuilds the bindings from scratch, repairing the stored keys first if two actions share one.
/// Does nothing for null or for a component without actions.
void ApplyAll(engine::PlayerInput* playerInput);
void ApplyAllToAllPlayerInputs(engine::Engine& engine);

void ResetKeyboardToDefaults(engine::Engine& engine);
/// With null, the bindings of every player are rebuilt.
void ResetGamepadToDefaults(engine::Engine& engine, engine::PlayerInput* playerInput);

/// Earlier versions stored the whole action set. That file is never read.
void DeleteLegacyWholeAssetSnapshot(engine::Engine& engine);

}  // namespace GameplayBindingCoordinator

/// Service: keeps the stored bindings applied across scene loads.
class GameKeyBindingBootstrap {
public:
    explicit GameKeyBindingBootstrap(engine::Engine& owner) : engine(owner) {}

    /// For the start-up stage after the first scene has loaded.
    void Initialize();
    void Apply() { GameplayBindingCoordinator::ApplyAllToAllPlayerInputs(engine); }

private:
    engine::Engine& engine;
    base::Subscription sceneLoads;
};

}  // namespace quarne::player
