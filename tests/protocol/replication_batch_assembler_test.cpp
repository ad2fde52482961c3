/*
 * Checks how numbered frames are gathered into complete replication batches. Tests offer frames
 * with chosen batch, tick, size and time, and see whether a batch is completed, what stays pending
 * and which reason for a resync is left behind. Time is passed in as a plain number, so timeouts
 * are tested without waiting. A reason stays stored until it is taken, so each check that takes
 * one also clears the way for the next.
 */
#include "protocol/replication_batch_assembler.hpp"

#include "support/error_of.hpp"

#include <gtest/gtest.h>

namespace quarne::protocol {
namespace {

using enum ReplicationResyncReason;

// The defaults describe a batch of one frame that is complete on arrival; a test names only what
// differs.
struct Offer {
    std::uint64_t Batch = 1;
    std::uint64_t Tick = 1;
    std::uint16_t Index = 0;
    std::uint16_t Count = 1;
    std::size_t Operations = 1;
    std::size_t Bytes = 100;
    std::uint64_t Fingerprint = 0;
    double Now = 0;
};

class BatchAssembler : public testing::Test {
protected:
    // Returns true when this frame completes its batch. The operations are default-constructed, as
    // only their number matters here.
    bool Completes(const Offer& offer) {
        DecodedReplicationFrame frame{offer.Batch, 0, offer.Tick, offer.Index, offer.Count};
        frame.Operations.resize(offer.Operations);
        return assembler.TryAdd(std::move(frame), offer.Bytes, offer.Fingerprint, offer.Now).has_value();
    }

    ReplicationBatchAssembler assembler;
};

TEST_F(BatchAssembler, DropsRepeatedAndLateFramesWithoutComplaint) {
    EXPECT_FALSE(Completes({.Batch = 2, .Tick = 5, .Count = 2}));
    EXPECT_FALSE(Completes({.Batch = 2, .Tick = 5, .Count = 2}));
    EXPECT_TRUE(Completes({.Batch = 2, .Tick = 5, .Index = 1, .Count = 2}));
    EXPECT_FALSE(Completes({.Batch = 2, .Tick = 5, .Index = 1, .Count = 2}));
    // Batch 1 is older than the completed batch 2 and is dropped silently, while batch 3 is
    // accepted although its tick is still 5.
    EXPECT_FALSE(Completes({.Batch = 1, .Tick = 4}));
    EXPECT_TRUE(Completes({.Batch = 3, .Tick = 5}));

    EXPECT_EQ(assembler.PendingBatchCount(), 0U);
    EXPECT_EQ(assembler.TryTakeResyncReason(), std::nullopt);
}

TEST_F(BatchAssembler, RefusesWhatNoHonestServerSends) {
    // Judged against the pending first frame of a batch of two, which has one operation and
    // fingerprint 0. The first three rows are wrong in themselves and ask for no resync. The last
    // adds 16384 operations to the one already held, which makes 16385.
    const struct {
        Offer Frame;
        const char* Error;
        std::optional<ReplicationResyncReason> Reason;
    } cases[] = {
        {{.Bytes = 0}, "Invalid replication datagram byte length.", {}},
        {{.Bytes = 1201}, "Invalid replication datagram byte length.", {}},
        {{.Index = 1}, "Invalid replication frame sequence metadata.", {}},
        {{.Count = 16385}, "Replication batch exceeds facade frame limit 16384.", ProtocolFault},
        {{.Operations = 16385}, "Replication frame exceeds operation bound.", ProtocolFault},
        {{.Count = 3}, "Replication frame_count changed within one batch.", ConflictingDuplicate},
        {{.Count = 2, .Fingerprint = 1}, "Conflicting duplicate replication frame.", ConflictingDuplicate},
        {{.Count = 2, .Operations = 2}, "Conflicting duplicate replication frame.", ConflictingDuplicate},
        {{.Index = 1, .Count = 2, .Operations = 16384},
         "Replication batch exceeds operation limit 16384.",
         ProtocolFault},
    };
    Completes({.Count = 2});
    for (const auto& refused : cases) {
        EXPECT_EQ(tests::ErrorOf([&] { Completes(refused.Frame); }), refused.Error);
        EXPECT_EQ(assembler.TryTakeResyncReason(), refused.Reason) << refused.Error;
    }
    // The pending batch has survived all refusals and can still be completed.
    EXPECT_TRUE(Completes({.Index = 1, .Count = 2}));
}

TEST_F(BatchAssembler, GivesUpOnStalledAndOvertakenBatches) {
    Completes({.Batch = 1, .Count = 3, .Now = 0});
    Completes({.Batch = 1, .Index = 1, .Count = 3, .Now = 1});
    // At 3 the batch is still kept and at 3.5 it is gone, so the time limit runs out between these
    // two calls.
    assembler.Prune(3);
    EXPECT_EQ(assembler.PendingBatchCount(), 1U);
    assembler.Prune(3.5);
    EXPECT_EQ(assembler.PendingEncodedBytes(), 0U);
    EXPECT_EQ(assembler.TryTakeResyncReason(), AssemblyTimeout);

    Completes({.Batch = 2, .Tick = 2, .Count = 2});
    // A newer batch at a later tick completes, which makes the unfinished batch 2 pointless.
    // Dropping it is reported like a timeout.
    Completes({.Batch = 3, .Tick = 3});
    EXPECT_EQ(assembler.PendingBatchCount(), 0U);
    EXPECT_EQ(assembler.TryTakeResyncReason(), AssemblyTimeout);
}

TEST_F(BatchAssembler, BoundsWhatUnfinishedBatchesHold) {
    // Eight batches of 4096 operations make 32768. The ninth exceeds the limit on pending batches,
    // so eight remain and a resync is asked for.
    for (std::uint64_t batch = 1; batch <= 9; ++batch)
        Completes({.Batch = batch, .Count = 3, .Operations = 4096});
    EXPECT_EQ(assembler.PendingBatchCount(), 8U);
    EXPECT_EQ(assembler.TryTakeResyncReason(), AssemblyTimeout);
    EXPECT_TRUE(Completes({.Batch = 10}));

    EXPECT_FALSE(Completes({.Batch = 1, .Index = 1, .Count = 3}));  // The 32769th operation.
    // The excess operation costs a whole batch: 7 * 4096 = 28672 remain, and the new operation is
    // not among them.
    EXPECT_EQ(assembler.PendingOperationCount(), 7U * 4096);
    EXPECT_EQ(assembler.TryTakeResyncReason(), AssemblyTimeout);
}

TEST_F(BatchAssembler, KeepsTheWeightiestReasonUntilItIsTaken) {
    // The protocol fault comes first and the timeout of the pending batch later, yet the fault is
    // what remains to be taken. Taking it empties the slot.
    tests::ErrorOf([&] { Completes({.Count = 16385}); });
    Completes({.Count = 2});
    assembler.Prune(10);
    EXPECT_EQ(assembler.TryTakeResyncReason(), ProtocolFault);
    EXPECT_EQ(assembler.TryTakeResyncReason(), std::nullopt);
}

TEST_F(BatchAssembler, ReportsWhichRecentBatchesArrived) {
    Completes({.Batch = 6, .Tick = 1});  // Too far back for the bitmap.
    Completes({.Batch = 70, .Tick = 2});
    Completes({.Batch = 68, .Tick = 3});
    EXPECT_EQ(assembler.LastCompletedBatchId(), 70U);
    // The highest batch and the latest arrival are tracked apart: tick 2 belongs to batch 70,
    // while tick 3 came with batch 68, which finished last.
    EXPECT_EQ(assembler.HighestCompletedBatchTick(), 2U);
    EXPECT_EQ(assembler.LastCompletedTick(), 3U);
    // Bit 0 stands for batch 70 and bit n for batch 70 - n, so batch 68 sets bit 2.
    EXPECT_EQ(assembler.RecentCompletedBitmap(), 0b101U);

    assembler.Clear();
    EXPECT_EQ(assembler.RecentCompletedBitmap(), 0U);
    // Batch 6 would be a late repeat if the assembler still remembered it; after Clear it counts
    // as new.
    EXPECT_TRUE(Completes({.Batch = 6, .Tick = 1}));
}

}  // namespace
}  // namespace quarne::protocol
