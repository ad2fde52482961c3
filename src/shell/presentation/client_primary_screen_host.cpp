/*
 * Keeps at most one lease in the primary slot and one in the overlay slot, and ties a screen's
 * registered releases to its lease. An accepted root gets a lease in its slot, after the slot's
 * former holder has been taken down; a refused root is destroyed at once and its caller receives a
 * dead lease. Changing state empties both slots before the new state is set and then asks for a
 * memory clean-up.
 */
#include "shell/presentation/client_primary_screen_host.hpp"

#include "base/enum_names.hpp"
#include "base/text.hpp"
#include "engine/scene/scene_object.hpp"
#include "shell/lifetime/client_lifetime_scope.hpp"
#include "shell/lifetime/client_memory_cleanup_coordinator.hpp"

namespace quarne::shell {

/// A lease is alive for as long as its scope is active. A dead one in a slot counts as an empty slot.
class ClientPrimaryScreenHost::ScreenLease final : public IClientScreenLease,
                                                   public std::enable_shared_from_this<ScreenLease> {
public:
    ScreenLease(std::string_view name, engine::SceneObject& screenRoot)
        : root(screenRoot), resources("UI:" + std::string(name)) {
        resources.Begin();
    }

    bool IsAlive() const override { return resources.IsActive(); }
    bool Holds(const engine::SceneObject& object) const { return root == &object; }

    void Register(std::function<void()> release) override {
        if (release)
            resources.Register(std::move(release));
    }

    void Dispose() override {
        const auto self = shared_from_this();  // A release may drop every other reference.
        root = {};
        resources.End();
    }

    // The root is hidden, then the releases run, then it is destroyed, so the releases come before
    // the destruction. The handle is emptied first, so a nested call finds no root. Callers hold a
    // reference of their own, since none is taken here.
    void TakeDown() {
        const auto screen = std::exchange(root, {});
        if (screen)
            screen->SetActive(false);
        resources.End();
        if (screen)
            screen->Destroy();
    }

private:
    engine::Handle<engine::SceneObject> root;
    ClientLifetimeScope resources;
};

std::shared_ptr<IClientScreenLease> ClientPrimaryScreenHost::AttachPrimary(ClientPrimaryScreenState state,
                                                                           engine::SceneObject& root) {
    return CanPresent(state) ? Attach(primary, base::EnumName(state), root) : Refuse(root);
}

std::shared_ptr<IClientScreenLease> ClientPrimaryScreenHost::AttachTransitionOverlay(std::string_view id,
                                                                                     engine::SceneObject& root) {
    return disposed ? Refuse(root) : Attach(transition, base::IsBlank(id) ? "transition" : id, root);
}

void ClientPrimaryScreenHost::TransitionTo(ClientPrimaryScreenState next) {
    if (disposed || next == current)
        return;
    // Releases that run here still read the old state from the host.
    ReleaseAll();
    current = next;
    memory.Request(ClientMemoryCleanupReason::ScreenTransition);
}

void ClientPrimaryScreenHost::ClearTransitionOverlay() {
    Release(transition);
}

void ClientPrimaryScreenHost::ReleaseAll() {
    Release(transition);
    Release(primary);
}

// A second call finds both slots empty and changes nothing, so the destructor may follow an
// explicit call.
void ClientPrimaryScreenHost::Dispose() {
    ReleaseAll();
    disposed = true;
}

// Attaching the root that the slot already holds returns the same lease and ignores the name. A
// lease that was disposed of holds no root, so it is replaced even for the same object.
auto ClientPrimaryScreenHost::Attach(Slot& slot, std::string_view name, engine::SceneObject& root) -> Slot {
    if (!slot || !slot->Holds(root)) {
        Release(slot);
        slot = std::make_shared<ScreenLease>(name, root);
    }
    return slot;
}

auto ClientPrimaryScreenHost::Refuse(engine::SceneObject& root) -> Slot {
    auto lease = std::make_shared<ScreenLease>("screen", root);
    lease->TakeDown();
    return lease;
}

void ClientPrimaryScreenHost::Release(Slot& slot) {
    // Out of the slot first: the screen's releases may call the host.
    if (const auto lease = std::exchange(slot, nullptr))
        lease->TakeDown();
}

}  // namespace quarne::shell
