/*
 * Turns events of the session, the world and the scene into lifetime scopes, and announces those
 * of the scene, the sign-in and the world. A scope is renewed before its event is raised, so
 * listeners receive one that has already begun.
 */
#include "shell/lifetime/client_lifetime_coordinator.hpp"

#include "engine/scene/scene.hpp"
#include "ports/client_session_port.hpp"
#include "ports/world_lifecycle_port.hpp"

namespace quarne::shell {

ClientLifetimeCoordinator::ClientLifetimeCoordinator(engine::Engine& engine, ports::IClientSessionPort& session,
                                                     ports::IWorldLifecyclePort& world) {
    application.Begin();
    subscriptions += session.Authenticated().Subscribe([this] { BeginAuthenticatedSession(); });
    subscriptions += session.CharacterActivated().Subscribe([this](const auto&) { BeginWorldSession(); });
    subscriptions += session.CharacterReleased().Subscribe([this](const auto&) { worldSession.End(); });
    subscriptions += session.ConnectionFailed().Subscribe([this](const auto&) {
        // A lost connection ends the sign-in too, after the world that depends on it. A released
        // character or a world reset ends the world session alone.
        worldSession.End();
        authenticatedSession.End();
    });
    subscriptions += world.WorldReset().Subscribe([this] { worldSession.End(); });
    subscriptions += engine.GetScene().Loaded.Subscribe([this](const auto&) { BeginCurrentScene(); });
}

ClientLifetimeCoordinator::~ClientLifetimeCoordinator() {
    // Unsubscribing first keeps an event raised during the teardown from renewing a scope. The
    // scopes then end from the innermost outwards.
    subscriptions.Clear();
    for (auto* scope : {&scene, &worldSession, &authenticatedSession, &application})
        scope->End();
}

void ClientLifetimeCoordinator::BeginCurrentScene() {
    scene.Renew();
    SceneStarted.Raise(scene);
}

void ClientLifetimeCoordinator::BeginAuthenticatedSession() {
    authenticatedSession.Renew();
    AuthenticatedSessionStarted.Raise(authenticatedSession);
}

void ClientLifetimeCoordinator::BeginWorldSession() {
    // A world session needs a sign-in scope around it, so one is begun and announced first if none
    // is active.
    if (!authenticatedSession.IsActive())
        BeginAuthenticatedSession();
    worldSession.Renew();
    WorldSessionStarted.Raise(worldSession);
}

}  // namespace quarne::shell
