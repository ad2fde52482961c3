#include "shell/lifetime/client_memory_cleanup_coordinator.hpp"

#include "base/log.hpp"
#include "base/type_name.hpp"
#include "engine/assets/assets.hpp"

#include <algorithm>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quarne::shell {
namespace {

/// Loading a world and ending one free their pieces across every thread's heap, and the allocator keeps those pages
/// for itself, so that each world entered would add to the resident memory. This hands the empty pages back.
void ReturnFreePagesToTheSystem() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

using enum ClientMemoryCleanupReason;

ClientMemoryCleanupCoordinator::ClientMemoryCleanupCoordinator(engine::Engine& owner)
    : engine(owner), lowMemory(owner.LowMemory.Subscribe([this] { Request(LowMemory); })) {}

ClientMemoryCleanupCoordinator::~ClientMemoryCleanupCoordinator() {
    lowMemory.Reset();
    CallParticipants(ApplicationShutdown);
}

base::Subscription ClientMemoryCleanupCoordinator::Register(IClientMemoryCleanupParticipant& participant) {
    std::erase_if(participants, [](const Entry& entry) { return !*entry.Registered; });
    if (const auto known = std::ranges::find(participants, &participant, &Entry::Participant);
        known != participants.end())
        return base::Subscription(known->Registered);
    participants.push_back({&participant, std::make_shared<bool>(true)});
    return base::Subscription(participants.back().Registered);
}

void ClientMemoryCleanupCoordinator::Request(ClientMemoryCleanupReason reason) {
    CallParticipants(reason);
    sweepAssets = sweepAssets || reason == SceneTransition || reason == WorldEnded || reason == LowMemory;
    RequestTidying();
}

void ClientMemoryCleanupCoordinator::CallParticipants(ClientMemoryCleanupReason reason) const {
    // A copy, since a participant may register or remove others.
    for (auto remaining = participants; !remaining.empty(); remaining.pop_back()) {
        const auto& [participant, registered] = remaining.back();
        if (!*registered)
            continue;
        const auto& type = typeid(*participant);
        try {
            participant->Cleanup(reason);
        } catch (const std::exception& error) {
            base::LogError("Memory cleanup participant '{0}' failed for {1}: {2}", base::TypeName(type), reason,
                           error.what());
        }
    }
}

void ClientMemoryCleanupCoordinator::RequestTidying() {
    if (pendingTidying)
        return;
    pendingTidying = engine.On(engine::FramePhase::End).Subscribe([this] {
        pendingTidying.Reset();
        if (std::exchange(sweepAssets, false))
            engine.Service<engine::Assets>().SweepUnreferenced();
        ReturnFreePagesToTheSystem();
    });
}

}  // namespace quarne::shell
