/*
 * Lets a client tell the server which replication batches it has completed, and ask for a fresh
 * start when it has lost track. The numbers correspond to what ReplicationBatchAssembler reports
 * through its accessors and TryTakeResyncReason.
 */
#pragma once

#include "protocol/record.hpp"

namespace quarne::protocol {

/// Asks the server to send the whole visible world again.
struct ReplicationResyncRequest {
    static constexpr auto Kind = MessageKind::ReplicationResyncRequest;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::uint64_t LastCompletedBatchId = 0;
    std::uint64_t LastCompletedTick = 0;
    ReplicationResyncReason Reason = ReplicationResyncReason::Manual;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.LastCompletedBatchId, "LastCompletedBatchId");
        wire.Number(self.LastCompletedTick, "LastCompletedTick");
        wire.Choice(self.Reason, "Reason");
    }
    bool operator==(const ReplicationResyncRequest&) const = default;
};

/// Bit i of the bitmap says that batch `HighestCompletedBatchId` - i was completed.
struct ReplicationDeliveryFeedback {
    static constexpr auto Kind = MessageKind::ReplicationDeliveryFeedback;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::uint64_t HighestCompletedBatchId = 0;
    std::uint64_t HighestCompletedTick = 0;
    // With 100 as the highest batch and 99 and 97 also completed, bits 0, 1 and 3 are set, which
    // gives 1 + 2 + 8 = 11. The 64 bits reach back to the highest id minus 63; older batches
    // cannot be reported.
    std::uint64_t RecentCompletedBitmap = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.HighestCompletedBatchId, "HighestCompletedBatchId");
        wire.Number(self.HighestCompletedTick, "HighestCompletedTick");
        wire.Number(self.RecentCompletedBitmap, "RecentCompletedBitmap");
    }
    bool operator==(const ReplicationDeliveryFeedback&) const = default;
};

}  // namespace quarne::protocol
