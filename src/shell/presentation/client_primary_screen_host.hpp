/*
 * Declares the host that decides which screen root and which overlay may be shown, handing out
 * shared leases for them. The host and the caller both own a lease, so the caller can still query
 * it after the host has let go. The starting state is Startup, and disposal is final, since
 * nothing sets the flag back.
 */
#pragma once

#include "shell/presentation/client_screen_host.hpp"

namespace quarne::shell {

class IClientMemoryCleanupService;

class ClientPrimaryScreenHost final : public IClientScreenHost {
public:
    explicit ClientPrimaryScreenHost(IClientMemoryCleanupService& memoryCleanup) : memory(memoryCleanup) {}
    ClientPrimaryScreenHost(const ClientPrimaryScreenHost&) = delete;
    ClientPrimaryScreenHost& operator=(const ClientPrimaryScreenHost&) = delete;
    // Disposing here runs outstanding releases while the host's members still exist.
    ~ClientPrimaryScreenHost() override { Dispose(); }

    ClientPrimaryScreenState State() const override { return current; }
    bool CanPresent(ClientPrimaryScreenState state) const override { return !disposed && state == current; }
    std::shared_ptr<IClientScreenLease> AttachPrimary(ClientPrimaryScreenState state,
                                                      engine::SceneObject& root) override;
    std::shared_ptr<IClientScreenLease> AttachTransitionOverlay(std::string_view id,
                                                                engine::SceneObject& root) override;

    /// Takes the overlay and the screen down and requests a clean-up. Nothing happens for the present state.
    void TransitionTo(ClientPrimaryScreenState next);
    void ClearTransitionOverlay();
    void ReleaseAll();
    /// Releases everything; whatever attaches afterwards is destroyed.
    void Dispose();

private:
    class ScreenLease;
    using Slot = std::shared_ptr<ScreenLease>;

    static Slot Attach(Slot& slot, std::string_view name, engine::SceneObject& root);
    static Slot Refuse(engine::SceneObject& root);
    static void Release(Slot& slot);

    // Held by reference, so the service must outlive the host.
    IClientMemoryCleanupService& memory;
    ClientPrimaryScreenState current = ClientPrimaryScreenState::Startup;
    // Null until a root is attached, and again after a release.
    Slot primary;
    Slot transition;
    bool disposed = false;
};

}  // namespace quarne::shell
