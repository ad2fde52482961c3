/*
 * Waits for two things that may come in either order, the end of the content check and a valid
 * scene, and then shows sign-in once. Later scenes go straight to the screen flow.
 */
#include "app/flow/client_startup_coordinator.hpp"

#include "app/flow/client_screen_flow_coordinator.hpp"
#include "content/updates/content_update_bootstrap.hpp"
#include "content/updates/content_update_runtime_state.hpp"

namespace quarne::app {

void ClientStartupCoordinator::Begin(shell::IContentUpdateConfigurationProvider& contentProvider) {
    if (phase != StartupPhase::NotStarted)
        return;
    phase = StartupPhase::CheckingContent;

    auto& check = engine.Service<content::ContentUpdateRuntimeState>();
    if (check.StartupCheckCompleted())
        return ReleaseGate();
    // Subscribed before the check is created, so that even an immediate finish is heard.
    checkFinished = check.StartupCheckFinished.Subscribe([this] { ReleaseGate(); });
    content::ContentUpdateBootstrap::Create(engine, &contentProvider);
}

void ClientStartupCoordinator::ObserveScene(const engine::SceneInfo& scene) {
    if (!scene.IsValid())
        return;
    // Kept even while the gate is closed; `ReleaseGate` uses the latest scene.
    knownScene = scene;
    if (phase == StartupPhase::HandedOff)
        flow.ObserveScene(scene);
    else
        TryHandOff();
}

void ClientStartupCoordinator::ReleaseGate() {
    checkFinished.Reset();
    phase = StartupPhase::LoginReady;
    TryHandOff();
}

void ClientStartupCoordinator::TryHandOff() {
    if (phase != StartupPhase::LoginReady || !knownScene.IsValid())
        return;
    flow.ShowLogin(knownScene, /*force=*/false);
    phase = StartupPhase::HandedOff;
}

}  // namespace quarne::app
