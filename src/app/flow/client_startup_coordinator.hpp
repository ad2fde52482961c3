#pragma once

#include "engine/scene/scene.hpp"

namespace quarne::shell {
class IContentUpdateConfigurationProvider;
}

namespace quarne::app {

class ClientScreenFlowCoordinator;

/// Holds the sign-in screen back until the start-up content check has ended, however it ended, and a scene is known.
class ClientStartupCoordinator {
public:
    enum class StartupPhase { NotStarted, CheckingContent, LoginReady, HandedOff };

    ClientStartupCoordinator(engine::Engine& owner, ClientScreenFlowCoordinator& screenFlow)
        : engine(owner), flow(screenFlow) {}

    StartupPhase Phase() const { return phase; }

    void Begin(shell::IContentUpdateConfigurationProvider& contentProvider);
    void ObserveScene(const engine::SceneInfo& scene);

private:
    void ReleaseGate();
    void TryHandOff();

    engine::Engine& engine;
    ClientScreenFlowCoordinator& flow;
    StartupPhase phase = StartupPhase::NotStarted;
    engine::SceneInfo knownScene;
    base::Subscription checkFinished;
};

}  // namespace quarne::app
