#pragma once

#include "native/replication/playback_clock.hpp"
#include "native/ring.hpp"
#include "native/zelto_network.h"

namespace quarne::native {

/// The recent poses of one entity, and the smooth path through them. Times are in server ticks.
class MotionTrack {
public:
    static constexpr std::size_t Capacity = 16;

    struct Snapshot {
        std::uint64_t Tick = 0;
        Vector Position;
        std::uint16_t Yaw = 0;
    };

    void Add(const Snapshot& snapshot, double millisPerTick);
    std::size_t Size() const { return snapshots.Size(); }
    /// Asks the processor for the snapshots that a sample is likely to read.
    void Prefetch() const {
        constexpr std::size_t UsualReach = 3;
        for (auto index = Size() - std::min(Size(), UsualReach); index < Size(); ++index)
            __builtin_prefetch(&snapshots[index]);
    }

    /// Plays far enough behind the server to ride out one lost batch and the jitter. The entity ids and the round
    /// trip are left to the caller.
    void SampleAdaptively(const Playback& playback, NativeReplicationRenderTransform& transform,
                          NativeReplicationInterpolationState& state);
    /// Returns how many milliseconds beyond the last snapshot the result lies.
    double Sample(const Playback& playback, double delayTicks, NativeReplicationRenderTransform& transform) const;

private:
    void AdaptDelay(const Playback& playback);

    double interval = 1;  ///< Between two snapshots, smoothed.
    double delay = 0;     ///< 0 until the first sample.
    double sampledAt = 0;
    Ring<Snapshot, Capacity> snapshots;
};

}  // namespace quarne::native
