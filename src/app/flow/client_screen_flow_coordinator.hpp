#pragma once

#include "app/flow/character_creation.hpp"
#include "engine/scene/scene.hpp"
#include "shell/presentation/client_screen_host.hpp"

namespace quarne::ports {
class IRuntimeWorldApplicationPort;
}

namespace quarne::shell {
class ClientPrimaryScreenHost;
class IClientMemoryCleanupService;
}  // namespace quarne::shell

namespace quarne::screens {
class MobileGameplayControls;
}

namespace quarne::app {

/// Moves the client between sign-in, character selection, world loading and the world, as the session and the world
/// loader report. A world reset alone changes no screen: every sign-in causes several.
class ClientScreenFlowCoordinator {
public:
    ClientScreenFlowCoordinator(engine::Engine& owner, ports::IClientSessionPort& sessionPort,
                                ports::IRuntimeWorldApplicationPort& worldPort,
                                shell::ClientPrimaryScreenHost& screenHost,
                                shell::IClientMemoryCleanupService& memoryCleanup);
    ~ClientScreenFlowCoordinator();

    shell::IClientScreenHost& ScreenHost() const;
    shell::ClientPrimaryScreenState State() const { return ScreenHost().State(); }

    void ShowLogin(const engine::SceneInfo& scene, bool force);
    /// For each scene that is composed after start-up.
    void ObserveScene(const engine::SceneInfo& scene);
    /// Gives the character up, shows sign-in without waiting for the server's answer, and loads the scene anew.
    void LeaveWorld();

private:
    void ShowCharacters(const protocol::CharacterListResult& list);
    void OnCharacterActivated();
    void ShowWorldLoading();
    void EnterWorld();
    void OnConnectionFailed(const std::string& error);
    void ReturnToLogin();

    void TransitionTo(shell::ClientPrimaryScreenState next);
    void CloseLayers();
    void ReleaseTouchControls();

    engine::Engine& engine;
    ports::IClientSessionPort& session;
    ports::IRuntimeWorldApplicationPort& world;
    shell::ClientPrimaryScreenHost& host;
    shell::IClientMemoryCleanupService& memory;
    CharacterCreation creation;
    engine::Handle<screens::MobileGameplayControls> touchControls;
    base::Subscriptions subscriptions;
};

}  // namespace quarne::app
