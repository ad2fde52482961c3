#pragma once

#include "protocol/replication_frame.hpp"

#include <cstddef>
#include <deque>

namespace quarne::protocol {

/// Joins frames that arrive out of order, repeatedly or not at all into batches, and hands each batch out once.
///
/// The memory of unfinished batches is bounded. Whenever work is lost, a reason to ask for a resync is noted.
/// Times are in seconds, on any steady clock.
class ReplicationBatchAssembler {
public:
    static constexpr std::size_t MaxPendingBatches = 8;
    static constexpr std::size_t MaxFramesPerBatch = 16384;
    static constexpr std::size_t MaxOperationsPerBatch = 16384;
    static constexpr std::size_t MaxPendingOperations = 32768;
    static constexpr std::size_t MaxPendingBytes = 4 * 1024 * 1024;
    static constexpr std::size_t RecentCompletedCapacity = 64;
    static constexpr double MaxPendingAge = 2;

    /// Returns the batch that this frame completes. `encodedBytes` and `frameFingerprint` describe the whole datagram
    /// and tell a repeat from a conflict. Raises `WireProtocolException` for a frame that no honest server sends, and
    /// stays usable.
    std::optional<DecodedReplicationBatch> TryAdd(DecodedReplicationFrame frame, std::size_t encodedBytes,
                                                  std::uint64_t frameFingerprint, double now);

    /// Drops the unfinished batches that have waited too long for a frame.
    void Prune(double now);
    /// The weightiest reason noted since the last call.
    std::optional<ReplicationResyncReason> TryTakeResyncReason();
    void Clear() { *this = {}; }

    std::uint64_t LastCompletedBatchId() const { return highestBatch.BatchId; }
    std::uint64_t LastCompletedTick() const { return highestTick; }
    /// The tick of the batch `LastCompletedBatchId`.
    std::uint64_t HighestCompletedBatchTick() const { return highestBatch.Tick; }
    /// Bit i says that batch `LastCompletedBatchId` - i was completed.
    std::uint64_t RecentCompletedBitmap() const;

    std::size_t PendingBatchCount() const { return pending.size(); }
    std::size_t PendingOperationCount() const;
    std::size_t PendingEncodedBytes() const;

private:
    struct BatchKey {
        std::uint64_t BatchId = 0;
        std::uint64_t Tick = 0;

        bool operator==(const BatchKey&) const = default;
    };

    struct StoredFrame {
        std::size_t Bytes = 0;
        std::uint64_t Fingerprint = 0;
        std::vector<DecodedEntityOp> Operations;

        bool operator==(const StoredFrame&) const = default;
    };

    struct PendingBatch {
        BatchKey Key;
        std::vector<std::optional<StoredFrame>> Frames;
        std::size_t Received = 0;
        std::size_t OperationCount = 0;
        std::size_t EncodedBytes = 0;
        double LastTouched = 0;
    };

    bool IsFinishedWork(BatchKey key) const;
    PendingBatch* FindOrOpen(BatchKey key, std::size_t frameCount);
    bool TryStore(PendingBatch& batch, std::size_t index, StoredFrame frame);
    DecodedReplicationBatch Complete(PendingBatch& batch);
    void RememberCompleted(BatchKey key);
    void Drop(BatchKey key);
    void Note(ReplicationResyncReason reason);
    [[noreturn]] void Refuse(ReplicationResyncReason reason, std::string_view pattern, std::size_t limit = 0);

    std::vector<PendingBatch> pending;
    std::deque<BatchKey> recentlyCompleted;
    BatchKey highestBatch;
    std::uint64_t highestTick = 0;
    std::optional<ReplicationResyncReason> resyncReason;
};

}  // namespace quarne::protocol
