#pragma once

#include "base/signal.hpp"

#include <string_view>

namespace quarne::engine {
class Engine;
}

namespace quarne::ports {
class IUiInputState;
class IWorldLifecyclePort;
}  // namespace quarne::ports

namespace quarne::player {

enum class DesktopInputContext { LoginRegister, Gameplay, Menu, Settings, Console };

/// Service: works out what the keys are for at the moment, from the open layers and from whether a world exists.
class DesktopInputContextState {
public:
    /// The only scene in which the game can be played.

    explicit DesktopInputContextState(engine::Engine& owner) : engine(owner) {}

    /// Resolved anew on each call, which announces a change.
    DesktopInputContext Current();
    bool AllowsGameplayInput() { return Current() == DesktopInputContext::Gameplay; }
    bool AllowsGameplayLook() { return AllowsGameplayInput(); }
    void Refresh() { Current(); }
    /// Whether there is a world to play in, whatever is open over it.
    bool IsInWorld() const;

    /// Null stands for an interface with nothing open. Whoever binds itself calls `ResetUiState` before it goes.
    void SetUiState(const ports::IUiInputState* state);
    /// Unbinds the state if it is the bound one.
    void ResetUiState(const ports::IUiInputState* state);
    void SetWorldState(std::shared_ptr<const ports::IWorldLifecyclePort> state);
    void ResetStaticState();

    base::Signal<DesktopInputContext> Changed;

private:
    DesktopInputContext Resolve() const;

    engine::Engine& engine;
    const ports::IUiInputState* uiState = nullptr;
    std::shared_ptr<const ports::IWorldLifecyclePort> worldState;
    DesktopInputContext lastContext = DesktopInputContext::LoginRegister;
};

/// Both gates at once: the context is gameplay, and no window has captured the input.
bool GameplayOwnsInput(engine::Engine& engine);

}  // namespace quarne::player
