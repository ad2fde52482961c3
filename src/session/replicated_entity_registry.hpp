#pragma once

#include "base/signal.hpp"
#include "ports/replication_records.hpp"

namespace quarne::session {

class ZeltoClient;
struct ClientEvent;

/// The replicated entities in metres and degrees. The library's store decides what entered, changed or left; this
/// reads those entities back and raises the events, before `Apply` or `Clear` returns.
class ReplicatedEntityRegistry {
public:
    struct RenderPose {
        glm::vec3 Position{0};
        float YawDegrees = 0;
        ports::ReplicationInterpolationState Interpolation;
    };

    /// The client must outlive the registry, and its transport must be the native one.
    explicit ReplicatedEntityRegistry(ZeltoClient& source);

    void Apply(const protocol::DecodedReplicationBatch& batch);
    /// Raises `Cleared` when there was anything, and no `EntityLeft`.
    void Clear();

    int Count() const;
    const ports::ReplicatedEntities& Entities() const { return entities; }
    std::optional<ports::ReplicatedEntityState> TryGet(std::uint64_t entityId) const;

    std::size_t SampleRenderTransforms(std::vector<ports::ReplicationRenderTransform>& transforms,
                                       std::vector<ports::ReplicationInterpolationState>& interpolation);
    std::optional<RenderPose> TrySampleRenderTransform(std::uint64_t entityId) const;

    base::Signal<ports::ReplicatedEntityState> EntityEntered;
    base::Signal<ports::ReplicatedEntityState, protocol::ChangeMask> EntityChanged;
    base::Signal<std::uint64_t> EntityLeft;
    base::Signal<> Cleared;

private:
    void Handle(const ClientEvent& event);
    ports::ReplicatedEntityState Refresh(std::uint64_t entityId);

    ZeltoClient& client;
    ports::ReplicatedEntities entities;
};

}  // namespace quarne::session
