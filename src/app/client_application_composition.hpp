#pragma once

#include "engine/scene/scene.hpp"

namespace quarne::shell {
class ClientLifetimeScope;
}

namespace quarne::app {

class ClientScreenFlowCoordinator;

/// Service: the composition root. It builds the client's object graph once, and the scene's features at every load.
/// Each start-up hook first runs the one before it, so their order within a stage does not matter.
class ClientApplicationComposition {
public:
    explicit ClientApplicationComposition(engine::Engine& owner);
    ~ClientApplicationComposition();

    void ResetStatics();
    void ConfigureGraph();
    void InstallRuntimeFeatures();
    void InstallInitialSceneFeatures();

    ClientScreenFlowCoordinator& Flow();

private:
    struct Graph;
    struct RuntimeFeatures;

    void ConnectScreens();
    void InstallSceneDependencies(const engine::SceneInfo& scene);
    void InstallBuildingSystem();
    void OnWorldSessionStarted(shell::ClientLifetimeScope& scope);

    engine::Engine& engine;
    std::unique_ptr<Graph> graph;
    std::unique_ptr<RuntimeFeatures> features;
    engine::SceneInfo composedScene;
};

}  // namespace quarne::app
