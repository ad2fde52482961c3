#pragma once

#include "native/client/event_queue.hpp"
#include "native/replication/motion_track.hpp"

#include <span>
#include <unordered_map>
#include <vector>

namespace quarne::native {

/// The entities that the server replicates, as last heard of and as they should be drawn.
class EntityStore {
public:
    static constexpr std::size_t Capacity = 65'536;

    explicit EntityStore(EventQueue& eventQueue) : events(eventQueue) {}

    /// Also takes back the entity events that nobody has polled.
    void Clear();
    void SetTickRate(int ticksPerSecond);
    /// Applies all of the batch, or raises `InvalidData` and applies none. A change to an unknown entity is skipped:
    /// its entry was lost, and the server will send it again.
    void Apply(std::uint64_t tick, std::span<const NativeReplicationOperation> operations, Time now);

    std::size_t Count() const { return entities.size(); }
    const NativeReplicatedEntity* Find(std::uint64_t entityId) const;

    /// Both arrays hold at least `Count()` records. It allocates nothing.
    void SampleAll(std::span<NativeReplicationRenderTransform> transforms,
                   std::span<NativeReplicationInterpolationState> states, Time now, Time roundTrip);
    /// These two are false for an unknown entity.
    bool SampleOne(std::uint64_t entityId, NativeReplicationRenderTransform& transform,
                   NativeReplicationInterpolationState& state, Time now, Time roundTrip);
    bool SampleAtDelay(std::uint64_t entityId, Time delay, NativeReplicationRenderTransform& transform, Time now);

    void Report(NativeStats& stats) const;

private:
    struct Entity {
        NativeReplicatedEntity State{};
        /// Counts the entries into the store, which tells two stays of one entity apart.
        std::uint64_t Stay = 0;
    };
    struct Moving {
        std::uint64_t EntityId = 0;
        MotionTrack Track;
    };
    struct BatchEvent {
        NativeClientEvent Event{};
        std::uint64_t Stay = 0;
    };

    void RequireRoom(std::span<const NativeReplicationOperation> operations) const;
    void Prefetch(std::uint64_t entityId) const;
    void Update(const NativeReplicationOperation& operation, std::uint64_t tick);
    void Remove(std::uint64_t entityId, std::uint64_t lastEarlierStay);
    void QueueBatchEvents(bool anyLeft);

    EventQueue& events;
    PlaybackClock clock;
    int tickRate = PlaybackClock::UsualTicksPerSecond;
    /// Two lists in the same order, so that drawing walks only the second.
    std::vector<Entity> entities;
    std::vector<Moving> tracks;
    std::unordered_map<std::uint64_t, std::size_t> indexById;
    std::uint64_t lastStay = 0;
    std::vector<BatchEvent> batchEvents;
};

}  // namespace quarne::native
