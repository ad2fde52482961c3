#pragma once

#include "base/signal.hpp"

namespace quarne::engine {
class Engine;
}

namespace quarne::shell {

enum class ClientMemoryCleanupReason { ScreenTransition, SceneTransition, WorldEnded, LowMemory, ApplicationShutdown };

/// Something with a cache that it can drop when the client changes phase.
class IClientMemoryCleanupParticipant {
public:
    virtual ~IClientMemoryCleanupParticipant() = default;

    virtual void Cleanup(ClientMemoryCleanupReason reason) = 0;
};

class IClientMemoryCleanupService {
public:
    virtual ~IClientMemoryCleanupService() = default;

    /// The participant takes part, once however often it registers, until a subscription of it ends.
    virtual base::Subscription Register(IClientMemoryCleanupParticipant& participant) = 0;
    virtual void Request(ClientMemoryCleanupReason reason) = 0;
};

/// Calls the participants, newest first. When a scene or a world has ended or memory is low, it also drops the assets
/// that nothing refers to, in one sweep at the end of the frame. At the end of a frame with any request, it hands the
/// heap pages that were freed back to the system. Its destruction requests `ApplicationShutdown`.
class ClientMemoryCleanupCoordinator final : public IClientMemoryCleanupService {
public:
    explicit ClientMemoryCleanupCoordinator(engine::Engine& owner);
    ~ClientMemoryCleanupCoordinator() override;

    base::Subscription Register(IClientMemoryCleanupParticipant& participant) override;
    void Request(ClientMemoryCleanupReason reason) override;

private:
    struct Entry {
        IClientMemoryCleanupParticipant* Participant;
        std::shared_ptr<bool> Registered;
    };

    void CallParticipants(ClientMemoryCleanupReason reason) const;
    void RequestTidying();

    engine::Engine& engine;
    std::vector<Entry> participants;
    base::Subscription lowMemory;
    base::Subscription pendingTidying;
    bool sweepAssets = false;
};

}  // namespace quarne::shell
