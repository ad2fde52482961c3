#pragma once

#include "shell/lifetime/client_lifetime_scope.hpp"

namespace quarne::engine {
class Engine;
}

namespace quarne::ports {
class IClientSessionPort;
class IWorldLifecyclePort;
}  // namespace quarne::ports

namespace quarne::shell {

class IClientLifetimeContext {
public:
    virtual ~IClientLifetimeContext() = default;

    virtual ClientLifetimeScope& Application() = 0;
    /// From a sign-in to the next one or to a connection failure.
    virtual ClientLifetimeScope& AuthenticatedSession() = 0;
    /// From a character's activation to its release, a world reset, a connection failure or the next activation.
    virtual ClientLifetimeScope& WorldSession() = 0;
    virtual ClientLifetimeScope& Scene() = 0;
};

/// Begins and ends the four scopes as the session and the scene change. Its destruction ends them all.
class ClientLifetimeCoordinator final : public IClientLifetimeContext {
public:
    ClientLifetimeCoordinator(engine::Engine& engine, ports::IClientSessionPort& session,
                              ports::IWorldLifecyclePort& world);
    ~ClientLifetimeCoordinator() override;

    ClientLifetimeScope& Application() override { return application; }
    ClientLifetimeScope& AuthenticatedSession() override { return authenticatedSession; }
    ClientLifetimeScope& WorldSession() override { return worldSession; }
    ClientLifetimeScope& Scene() override { return scene; }

    /// For a scene that was loaded before the coordinator existed.
    void BeginCurrentScene();

    base::Signal<ClientLifetimeScope&> AuthenticatedSessionStarted;
    base::Signal<ClientLifetimeScope&> WorldSessionStarted;
    base::Signal<ClientLifetimeScope&> SceneStarted;

private:
    void BeginAuthenticatedSession();
    void BeginWorldSession();

    ClientLifetimeScope application{"Application"};
    ClientLifetimeScope authenticatedSession{"AuthenticatedSession"};
    ClientLifetimeScope worldSession{"WorldSession"};
    ClientLifetimeScope scene{"Scene"};
    base::Subscriptions subscriptions;
};

}  // namespace quarne::shell
