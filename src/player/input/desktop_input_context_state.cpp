/*
 * Works out what the desktop keys are for from the bound interface state and the world state, and
 * raises a signal when the answer differs from the last one. Each query resolves again; the stored
 * context serves only to detect a change. Binding either state refreshes at once, so listeners
 * need not wait for the next query.
 */
#include "player/input/desktop_input_context_state.hpp"

#include "engine/scene/scene.hpp"
#include "player/input/chat_input_capture.hpp"
#include "ports/ui_input_state.hpp"
#include "ports/world_lifecycle_port.hpp"
#include "shell/presentation/game_scene.hpp"

namespace quarne::player {

DesktopInputContext DesktopInputContextState::Current() {
    const auto context = Resolve();
    // The new context is stored before the signal goes out, so a listener that asks again finds no
    // difference and does not raise it twice.
    if (std::exchange(lastContext, context) != context)
        Changed.Raise(context);
    return context;
}

void DesktopInputContextState::SetUiState(const ports::IUiInputState* state) {
    uiState = state;
    Refresh();
}

void DesktopInputContextState::ResetUiState(const ports::IUiInputState* state) {
    SetUiState(uiState == state ? nullptr : uiState);
}

void DesktopInputContextState::SetWorldState(std::shared_ptr<const ports::IWorldLifecyclePort> state) {
    worldState = std::move(state);
    Refresh();
}

void DesktopInputContextState::ResetStaticState() {
    uiState = nullptr;
    worldState.reset();
    Changed.Clear();
    lastContext = DesktopInputContext::LoginRegister;
}

DesktopInputContext DesktopInputContextState::Resolve() const {
    if (uiState) {
        // The order of these checks is the priority: with console and settings both open, the
        // answer is Console.
        if (uiState->IsConsoleOpen())
            return DesktopInputContext::Console;
        if (uiState->IsSettingsOpen())
            return DesktopInputContext::Settings;
        if (uiState->IsGameplayInputBlocked() || uiState->HasOpenLayers())
            return DesktopInputContext::Menu;
    }
    return IsInWorld() ? DesktopInputContext::Gameplay : DesktopInputContext::LoginRegister;
}

bool DesktopInputContextState::IsInWorld() const {
    return engine.GetScene().Current().Name == shell::GameSceneName && worldState && worldState->IsInWorld();
}

bool GameplayOwnsInput(engine::Engine& engine) {
    return engine.Service<DesktopInputContextState>().AllowsGameplayInput() &&
           !engine.Service<ChatInputCapture>().IsCaptured();
}

}  // namespace quarne::player
