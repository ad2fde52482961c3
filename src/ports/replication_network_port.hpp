#pragma once

#include "base/signal.hpp"
#include "ports/replication_records.hpp"

namespace quarne::ports {

/// The replicated entities as their views see them.
class IReplicationNetworkPort {
public:
    virtual ~IReplicationNetworkPort() = default;

    /// The entity that this client plays, or 0.
    virtual std::uint64_t ActiveEntityId() const = 0;
    virtual const ReplicatedEntities& Entities() const = 0;

    virtual base::Signal<ReplicatedEntityState>& EntityEntered() = 0;
    virtual base::Signal<ReplicatedEntityState, protocol::ChangeMask>& EntityChanged() = 0;
    virtual base::Signal<std::uint64_t>& EntityLeft() = 0;
    /// All entities are gone at once; `EntityLeft` is not raised for them.
    virtual base::Signal<>& Cleared() = 0;
    virtual base::Signal<>& WorldReset() = 0;

    /// Fills the first entries of both lists, one for each entity, and returns how many. The lists only grow, so a
    /// caller that keeps them allocates nothing in a steady world.
    virtual std::size_t SampleRenderTransforms(std::vector<ReplicationRenderTransform>& renderTransforms,
                                               std::vector<ReplicationInterpolationState>& interpolationStates) = 0;
};

}  // namespace quarne::ports
