#pragma once

#include "protocol/records/replication_control.hpp"
#include "sandbox/zone/entity.hpp"

#include <map>
#include <span>

namespace quarne::sandbox {

/// What one client has been told of the world. Every change is sent again with each tick, in its freshest state,
/// until the client's feedback confirms a batch that held it.
class Replicator {
public:
    /// Each batch fits one frame, so that a lost datagram costs only the entities in it.
    std::vector<protocol::DecodedReplicationBatch> Update(std::uint64_t tick, std::span<const Entity> world,
                                                          const Vector& viewer);
    void Confirm(const protocol::ReplicationDeliveryFeedback& feedback);
    /// Makes every entity in sight enter anew.
    void Resync() { resyncing = true; }
    /// For a client that has emptied its world.
    void Restart() { known.clear(); }

private:
    /// The numbers are ticks.
    struct Known {
        Entity Last;
        std::uint64_t Entered = 0;
        std::uint64_t Moved = 0;
        std::uint64_t ChangedMode = 0;
        std::uint64_t Seen = 0;
        std::uint64_t Confirmed = 0;
    };
    struct SentBatch {
        std::uint64_t Tick = 0;
        std::vector<std::uint64_t> EntityIds;
    };

    void See(const Entity& entity, std::uint64_t tick);
    static std::optional<protocol::DecodedEntityOp> UnconfirmedPart(const Known& entity, std::uint64_t tick);

    std::map<std::uint64_t, Known> known;
    std::map<std::uint64_t, SentBatch> sent;
    std::uint64_t lastBatchId = 0;
    std::uint64_t lastTick = 0;
    bool resyncing = false;
};

/// An operation with every component of the entity; the mask says which of them travel.
protocol::DecodedEntityOp OperationFor(const Entity& entity, protocol::ReplicationOpKind kind,
                                       protocol::ChangeMask mask);

}  // namespace quarne::sandbox
