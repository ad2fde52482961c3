/*
 * Collects the frames of replication batches until a batch is whole, then returns its operations
 * in frame order. TryAdd drives everything: it checks the frame, skips finished work, prunes old
 * batches, finds or opens the pending one, stores the frame and completes the batch once no slot
 * is empty. Completed keys are remembered, so that late repeats are ignored and pending batches
 * with an older tick are dropped. Lost work leaves a resync reason behind, which the caller
 * collects with TryTakeResyncReason.
 */
#include "protocol/replication_batch_assembler.hpp"

#include "base/format.hpp"
#include "protocol/protocol_constants.hpp"
#include "protocol/wire_protocol_exception.hpp"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace quarne::protocol {

using enum ReplicationResyncReason;

std::optional<DecodedReplicationBatch> ReplicationBatchAssembler::TryAdd(DecodedReplicationFrame frame,
                                                                         std::size_t encodedBytes,
                                                                         std::uint64_t frameFingerprint, double now) {
    // This check and the next throw without noting a resync reason; the later ones go through
    // Refuse, which notes one first.
    if (encodedBytes < 1 || encodedBytes > MaxDatagramBytes)
        throw WireProtocolException("Invalid replication datagram byte length.");
    if (frame.FrameIndex >= frame.FrameCount)
        throw WireProtocolException("Invalid replication frame sequence metadata.");
    if (frame.FrameCount > MaxFramesPerBatch)
        Refuse(ProtocolFault, "Replication batch exceeds facade frame limit {0}.", MaxFramesPerBatch);

    const BatchKey key{frame.BatchId, frame.Tick};
    if (IsFinishedWork(key))
        return std::nullopt;
    if (frame.Operations.size() > MaxOperationsPerBatch)
        Refuse(ProtocolFault, "Replication frame exceeds operation bound.");
    // A batch of one frame is returned at once and never enters the pending list, so the limits on
    // pending memory do not apply to it.
    if (frame.FrameCount == 1) {
        RememberCompleted(key);
        return DecodedReplicationBatch{key.BatchId, key.Tick, std::move(frame.Operations)};
    }

    // Done before the lookup, so that expired batches free their places, and so that the pointer
    // obtained next is not invalidated by the erasure.
    Prune(now);
    auto* batch = FindOrOpen(key, frame.FrameCount);
    if (!batch)
        return std::nullopt;
    // Set before the frame is stored, so even a repeat keeps the batch alive.
    batch->LastTouched = now;
    if (!TryStore(*batch, frame.FrameIndex, {encodedBytes, frameFingerprint, std::move(frame.Operations)}))
        return std::nullopt;
    if (batch->Received < batch->Frames.size())
        return std::nullopt;
    return Complete(*batch);
}

void ReplicationBatchAssembler::Prune(double now) {
    // Only an age above the limit counts: with a limit of 2 seconds, a batch last touched exactly
    // 2 seconds ago stays.
    if (std::erase_if(pending, [&](const PendingBatch& batch) { return now - batch.LastTouched > MaxPendingAge; }))
        Note(AssemblyTimeout);
}

std::optional<ReplicationResyncReason> ReplicationBatchAssembler::TryTakeResyncReason() {
    return std::exchange(resyncReason, std::nullopt);
}

std::uint64_t ReplicationBatchAssembler::RecentCompletedBitmap() const {
    if (highestBatch.BatchId == 0)
        return 0;
    std::uint64_t bitmap = 0;
    for (const auto& key : recentlyCompleted) {
        // Cannot wrap, because no remembered id is above the highest. If the highest is 100, batch
        // 97 sets bit 3. The test below keeps out distances of 64 and more, for which the shift
        // would be undefined.
        const auto distance = highestBatch.BatchId - key.BatchId;
        if (distance < std::numeric_limits<std::uint64_t>::digits)
            bitmap |= std::uint64_t{1} << distance;
    }
    return bitmap;
}

std::size_t ReplicationBatchAssembler::PendingOperationCount() const {
    std::size_t total = 0;
    for (const auto& batch : pending)
        total += batch.OperationCount;
    return total;
}

std::size_t ReplicationBatchAssembler::PendingEncodedBytes() const {
    std::size_t total = 0;
    for (const auto& batch : pending)
        total += batch.EncodedBytes;
    return total;
}

bool ReplicationBatchAssembler::IsFinishedWork(BatchKey key) const {
    // A tick below the highest completed one is finished even if its batch never was. An equal
    // tick is not enough, since several batches may share it, so the key itself is looked up.
    return key.Tick < highestTick || std::ranges::find(recentlyCompleted, key) != recentlyCompleted.end();
}

ReplicationBatchAssembler::PendingBatch* ReplicationBatchAssembler::FindOrOpen(BatchKey key, std::size_t frameCount) {
    if (const auto found = std::ranges::find(pending, key, &PendingBatch::Key); found != pending.end()) {
        if (found->Frames.size() != frameCount)
            Refuse(ConflictingDuplicate, "Replication frame_count changed within one batch.");
        return &*found;
    }
    // When the list is full the newcomer is turned away, and the batches already under way keep
    // their places.
    if (pending.size() == MaxPendingBatches) {
        Note(AssemblyTimeout);
        return nullptr;
    }
    auto& opened = pending.emplace_back(PendingBatch{.Key = key});
    opened.Frames.resize(frameCount);
    return &opened;
}

/// False for a repeat, and when memory is short, in which case the batch is gone.
bool ReplicationBatchAssembler::TryStore(PendingBatch& batch, std::size_t index, StoredFrame frame) {
    auto& slot = batch.Frames[index];
    if (slot) {
        if (*slot != frame)
            Refuse(ConflictingDuplicate, "Conflicting duplicate replication frame.");
        return false;
    }

    const auto operations = frame.Operations.size();
    if (batch.OperationCount + operations > MaxOperationsPerBatch)
        Refuse(ProtocolFault, "Replication batch exceeds operation limit {0}.", MaxOperationsPerBatch);
    // These totals cover all pending batches, this one included. Drop destroys the object that
    // batch refers to, so neither this method nor TryAdd may touch it afterwards.
    if (PendingOperationCount() + operations > MaxPendingOperations ||
        PendingEncodedBytes() + frame.Bytes > MaxPendingBytes) {
        Note(AssemblyTimeout);
        Drop(batch.Key);
        return false;
    }

    // The counters change only after the last check, so a refused frame leaves the batch as it
    // was.
    batch.OperationCount += operations;
    batch.EncodedBytes += frame.Bytes;
    ++batch.Received;
    slot = std::move(frame);
    return true;
}

DecodedReplicationBatch ReplicationBatchAssembler::Complete(PendingBatch& batch) {
    // Copied because Drop destroys the batch while the key is still needed.
    const auto key = batch.Key;
    DecodedReplicationBatch whole{key.BatchId, key.Tick};
    whole.Operations.reserve(batch.OperationCount);
    for (auto& frame : batch.Frames)
        std::ranges::move(frame->Operations, std::back_inserter(whole.Operations));
    Drop(key);
    RememberCompleted(key);
    return whole;
}

// The highest tick and the highest batch id are tracked apart, as they may come from different
// batches.
void ReplicationBatchAssembler::RememberCompleted(BatchKey key) {
    highestTick = std::max(highestTick, key.Tick);
    if (key.BatchId > highestBatch.BatchId)
        highestBatch = key;
    recentlyCompleted.push_back(key);
    if (recentlyCompleted.size() > RecentCompletedCapacity)
        recentlyCompleted.pop_front();

    // An overtaken batch would put the world back in time.
    if (std::erase_if(pending, [&](const PendingBatch& batch) { return batch.Key.Tick < highestTick; }))
        Note(AssemblyTimeout);
}

void ReplicationBatchAssembler::Drop(BatchKey key) {
    std::erase_if(pending, [&](const PendingBatch& batch) { return batch.Key == key; });
}

void ReplicationBatchAssembler::Note(ReplicationResyncReason reason) {
    // The order of the enumerators is their weight: a lighter reason never replaces a heavier one
    // that has not been taken yet.
    resyncReason = std::max(resyncReason.value_or(reason), reason);
}

void ReplicationBatchAssembler::Refuse(ReplicationResyncReason reason, std::string_view pattern, std::size_t limit) {
    Note(reason);
    throw WireProtocolException(base::Format(pattern, limit));
}

}  // namespace quarne::protocol
