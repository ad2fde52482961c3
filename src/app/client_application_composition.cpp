/*
 * Builds the client in two layers, a graph that lives without a session and features that stand on
 * the session's ports, and wires screens, audio and settings to them. The features are built once;
 * after that each newly loaded scene passes through `InstallSceneDependencies`, which adds the
 * scene's own parts and then tells the start-up coordinator. Many callbacks capture `this` or hold
 * plain pointers into the two layers, so the order of construction and teardown matters
 * throughout.
 */
#include "app/client_application_composition.hpp"

#include "app/client_runtime_composition.hpp"
#include "app/flow/client_screen_flow_coordinator.hpp"
#include "app/flow/client_startup_coordinator.hpp"
#include "app/flow/presented_world_state.hpp"
#include "app/world/runtime_world_application_port.hpp"
#include "app/world/runtime_world_composition.hpp"
#include "building/build_runtime_system.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "screens/developer/runtime_developer_ui_controller.hpp"
#include "screens/inventory/inventory_controller.hpp"
#include "screens/login/login_screen_bootstrap.hpp"
#include "screens/pause/pause_menu_controller.hpp"
#include "shell/audio/game_audio_manager.hpp"
#include "shell/configuration/configuration_providers.hpp"
#include "shell/lifetime/client_lifetime_coordinator.hpp"
#include "shell/lifetime/client_memory_cleanup_coordinator.hpp"
#include "shell/loading/game_loading_screen.hpp"
#include "shell/presentation/client_primary_screen_host.hpp"
#include "ui/settings/game_settings_applier.hpp"

namespace quarne::app {

using shell::ClientMemoryCleanupReason;

/// What needs no session.
struct ClientApplicationComposition::Graph {
    explicit Graph(engine::Engine& engine)
        : ClientConfiguration(engine), World(std::make_shared<RuntimeWorldApplicationPort>(engine)),
          ContentConfiguration(engine) {}

    shell::CompositionClientConfigurationProvider ClientConfiguration;
    // Shared, because the settings applier and the building system are handed it as well.
    std::shared_ptr<RuntimeWorldApplicationPort> World;
    shell::CompositionContentUpdateConfigurationProvider ContentConfiguration;
};

/// Built in this order, which is also the order in which they hear the session's events.
struct ClientApplicationComposition::RuntimeFeatures {
    // Members are initialised in the order of their declaration, not of this list. `Ports` must
    // come first because `Flow` and `Lifetime` dereference its pointers, and `Screens`, `Flow` and
    // `Startup` each take a reference to a member above them.
    RuntimeFeatures(engine::Engine& engine, ports::ClientRuntimePortBundle bundle, RuntimeWorldApplicationPort& world)
        : Ports(std::move(bundle)), Memory(engine), Screens(Memory),
          Flow(engine, *Ports.Session, world, Screens, Memory), Startup(engine, Flow),
          Lifetime(engine, *Ports.Session, *Ports.World) {}

    ports::ClientRuntimePortBundle Ports;
    shell::ClientMemoryCleanupCoordinator Memory;
    shell::ClientPrimaryScreenHost Screens;
    ClientScreenFlowCoordinator Flow;
    ClientStartupCoordinator Startup;
    shell::ClientLifetimeCoordinator Lifetime;
    // Last, and so destroyed first: the handlers are gone before the members they reach into.
    base::Subscriptions Subscriptions;
};

ClientApplicationComposition::ClientApplicationComposition(engine::Engine& owner) : engine(owner) {}

// Defined here because `unique_ptr` needs the complete types to delete them. `features` is
// destroyed before `graph`, whose world port it refers to.
ClientApplicationComposition::~ClientApplicationComposition() = default;

ClientScreenFlowCoordinator& ClientApplicationComposition::Flow() {
    InstallRuntimeFeatures();
    return features->Flow;
}

void ClientApplicationComposition::ResetStatics() {
    // Users go before what they use: the features refer to the graph and to the session's ports,
    // so the runtime is reset last. Clearing `composedScene` lets the same scene be composed again
    // afterwards.
    features.reset();
    graph.reset();
    composedScene = {};
    engine.Service<ClientRuntimeComposition>().Reset();
}

void ClientApplicationComposition::ConfigureGraph() {
    if (!graph)
        graph = std::make_unique<Graph>(engine);
}

void ClientApplicationComposition::InstallRuntimeFeatures() {
    ConfigureGraph();
    if (features)
        return;

    auto& runtime = engine.Service<ClientRuntimeComposition>();
    runtime.EnsureInstalled();
    // Assigned before the wiring below, which reads `features`, as does any callback that comes
    // back through `Flow`.
    features = std::make_unique<RuntimeFeatures>(engine, runtime.Ports(), *graph->World);
    features->Subscriptions += features->Lifetime.WorldSessionStarted.Subscribe(
        [this](shell::ClientLifetimeScope& scope) { OnWorldSessionStarted(scope); });

    ConnectScreens();
    ui::GameSettingsApplier::EnsureCreated(engine, graph->World);
    // No scene has been observed yet, so a content check that is already complete only opens the
    // gate. Sign-in appears once a scene is reported, by which time `ConnectScreens` has
    // configured it.
    features->Startup.Begin(graph->ContentConfiguration);
    shell::GameAudioManager::EnsureCreated(engine, features->Ports.World,
                                           [this] { return screens::PauseMenuController::IsOpen(engine); });
    screens::RuntimeDeveloperUiController::EnsureCreated(engine, features->Ports.Developer);

    // After the lifetime coordinator's own subscription, so that the scene's scope is renewed before it is composed.
    features->Subscriptions +=
        engine.GetScene().Loaded.Subscribe([this](const engine::SceneInfo& scene) { InstallSceneDependencies(scene); });
}

void ClientApplicationComposition::ConnectScreens() {
    const auto& ports = features->Ports;
    engine.Service<player::DesktopInputContextState>().SetWorldState(
        std::make_shared<PresentedWorldState>(*ports.World, features->Screens));
    // Ownership stays with `graph` and `features`; these pointers hold only until `ResetStatics`.
    shell::GameLoadingScreen::ConfigureDependencies(engine, {.Session = ports.Session.get(),
                                                             .World = graph->World.get(),
                                                             .ScreenHost = &features->Screens,
                                                             .ReturnToLogin = [this] { Flow().LeaveWorld(); }});
    screens::LoginScreenBootstrap::Configure(engine, {.World = ports.World.get(),
                                                      .Session = ports.Session.get(),
                                                      .Configuration = &graph->ClientConfiguration,
                                                      .ScreenHost = &features->Screens});
}

void ClientApplicationComposition::InstallInitialSceneFeatures() {
    InstallRuntimeFeatures();
    // The current scene may have loaded before `Loaded` was subscribed to, so it is composed by
    // hand. Should the event report it too, the comparison with `composedScene` drops the repeat.
    InstallSceneDependencies(engine.GetScene().Current());
}

void ClientApplicationComposition::InstallSceneDependencies(const engine::SceneInfo& scene) {
    if (!scene.IsValid() || scene == composedScene)
        return;
    // The exchange yields the previous scene. The first one replaces an invalid value and asks for
    // no cleanup; going from A to B asks for one.
    if (std::exchange(composedScene, scene).IsValid())
        features->Memory.Request(ClientMemoryCleanupReason::SceneTransition);

    screens::InventoryController::EnsureCreated(engine, features->Ports.Inventory);
    if (!engine.IsPhone())
        screens::PauseMenuController::EnsureCreated(engine, [this] { Flow().LeaveWorld(); });
    InstallBuildingSystem();
    // Comes last because it can show sign-in or enter the world, and the scene's features should
    // exist by then.
    features->Startup.ObserveScene(scene);
}

void ClientApplicationComposition::InstallBuildingSystem() {
    const engine::Handle system = building::BuildRuntimeSystem::EnsureCreated(engine, graph->World);
    // The release is registered with the scene's scope, and only for a valid handle and an active
    // scope. The handle is captured by value, so the callback needs nothing from this object.
    if (auto& scope = features->Lifetime.Scene(); system && scope.IsActive())
        scope.Register([system] { building::BuildRuntimeSystem::Release(system); });
}

void ClientApplicationComposition::OnWorldSessionStarted(shell::ClientLifetimeScope& scope) {
    // Neither callback acts now; both wait for the session's scope to run them. `Memory` is
    // declared ahead of `Lifetime`, so the reference captured below stays valid even while
    // `Lifetime` is being destroyed.
    scope.Register([this] { engine.Service<RuntimeWorldComposition>().SetPlayerControlEnabled(false); });
    scope.Register([&memory = features->Memory] { memory.Request(ClientMemoryCleanupReason::WorldEnded); });
}

}  // namespace quarne::app
