#pragma once

#include "ports/replication_records.hpp"
#include "session/native/native_handle.hpp"
#include "session/native/native_records.hpp"

namespace quarne::session {

struct ReplicationSample {
    ports::ReplicationRenderTransform Transform;
    ports::ReplicationInterpolationState Interpolation;
};

/// The library's store of replicated entities, which also smooths their movement.
class NativeReplicationStore {
public:
    explicit NativeReplicationStore(const NativeHandle& owner) : handle(owner) {}

    void ClearReplicationState();
    /// Applies all of the batch or nothing. The library then queues a client event for each entity affected.
    void ApplyReplicationBatch(const protocol::DecodedReplicationBatch& batch);

    int ReplicationEntityCount() const;
    std::optional<ReplicationEntitySnapshot> TryGetReplicationEntity(std::uint64_t entityId) const;

    /// Samples every entity into the first entries of both lists and returns how many. The lists only grow.
    std::size_t
    SampleAdaptiveReplicationRenderTransforms(std::vector<ports::ReplicationRenderTransform>& transforms,
                                              std::vector<ports::ReplicationInterpolationState>& interpolation);
    std::optional<ReplicationSample> TrySampleAdaptiveReplicationRenderTransform(std::uint64_t entityId) const;
    std::optional<ports::ReplicationRenderTransform>
    TrySampleReplicationRenderTransform(std::uint64_t entityId, std::uint32_t interpolationDelayMillis) const;

private:
    static constexpr std::size_t InitialCapacity = 256;

    std::size_t SampleIntoScratch();

    const NativeHandle& handle;
    // Kept between calls, so that a steady world allocates nothing.
    std::vector<NativeReplicationOperation> operationScratch = std::vector<NativeReplicationOperation>(InitialCapacity);
    std::vector<NativeReplicationRenderTransform> transformScratch =
        std::vector<NativeReplicationRenderTransform>(InitialCapacity);
    std::vector<NativeReplicationInterpolationState> interpolationScratch =
        std::vector<NativeReplicationInterpolationState>(InitialCapacity);
};

}  // namespace quarne::session
