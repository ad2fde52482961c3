/*
 * Keeps the replicated entities in two parallel lists, their state and their motion tracks, with a
 * map from id to the shared index. `Apply` checks a whole batch before it touches anything, then
 * updates or removes entities while it gathers events, and queues those at the end, when it is
 * known who stayed. The sampling methods read the same tracks through a clock that the batches
 * feed.
 */
#include "native/replication/entity_store.hpp"

#include "base/errors.hpp"
#include "base/prefetch.hpp"
#include "native/replication/components.hpp"

namespace quarne::native {
namespace {

constexpr std::size_t PrefetchLead = 8;

// Both records are reset first, because a track without snapshots leaves the transform unwritten.
// Sampling also adapts the track's own delay, so the track cannot be const.
void SampleTrack(std::uint64_t entityId, MotionTrack& track, const Playback& playback, std::uint32_t roundTripMillis,
                 NativeReplicationRenderTransform& transform, NativeReplicationInterpolationState& state) {
    transform = {.EntityId = entityId};
    state = {.EntityId = entityId, .SrttMillis = roundTripMillis};
    track.SampleAdaptively(playback, transform, state);
}

}  // namespace

// `lastStay` runs on, so a stay number is not used twice, and the tick rate is kept for the new
// clock.
void EntityStore::Clear() {
    entities.clear();
    tracks.clear();
    indexById.clear();
    clock = PlaybackClock(tickRate);
    events.Discard(EntityEvents);
}

void EntityStore::SetTickRate(int ticksPerSecond) {
    // Zero or a negative rate selects the usual one, which keeps the clock from a meaningless tick
    // length.
    tickRate = ticksPerSecond > 0 ? ticksPerSecond : PlaybackClock::UsualTicksPerSecond;
    clock = PlaybackClock(tickRate);
}

void EntityStore::Apply(std::uint64_t tick, std::span<const NativeReplicationOperation> operations, Time now) {
    // Both checks come before the first change; that is what makes a batch apply as a whole or not
    // at all.
    std::ranges::for_each(operations, Validate);
    RequireRoom(operations);
    clock.NoteBatch(tick, now);

    // Stays numbered above this began within the batch, which tells `Remove` whether the caller
    // can know of them.
    const auto lastEarlierStay = lastStay;
    bool anyLeft = false;
    batchEvents.clear();
    for (std::size_t index = 0; index < operations.size(); ++index) {
        if (index + PrefetchLead < operations.size())
            Prefetch(operations[index + PrefetchLead].EntityId);
        const auto& operation = operations[index];
        if (operation.OpKind == ZELTO_NET_OP_LEAVE) {
            Remove(operation.EntityId, lastEarlierStay);
            anyLeft = true;
        } else {
            Update(operation, tick);
        }
    }
    // Has to wait for the last operation, since a later one may remove an entity that an earlier
    // one announced.
    QueueBatchEvents(anyLeft);
}

// Counts cautiously: departures in the batch free no room, and a newcomer that enters twice counts
// twice. With 65,530 entities held, 6 newcomers fit and 7 are refused.
void EntityStore::RequireRoom(std::span<const NativeReplicationOperation> operations) const {
    const auto newcomers = std::ranges::count_if(operations, [this](const NativeReplicationOperation& operation) {
        return operation.OpKind == ZELTO_NET_OP_ENTER && !indexById.contains(operation.EntityId);
    });
    if (Count() + static_cast<std::size_t>(newcomers) > Capacity)
        throw base::InvalidData("The replication store is full.");
}

// A batch touches most of a large world, which doesn't fit the cache; asking for an entity a few operations ahead
// waits for several at once. The entry may have moved by the time its operation comes, which costs only the wait.
void EntityStore::Prefetch(std::uint64_t entityId) const {
    const auto found = indexById.find(entityId);
    if (found == indexById.end())
        return;
    base::Prefetch(&entities[found->second], sizeof(Entity));
    __builtin_prefetch(&tracks[found->second]);
    tracks[found->second].Track.Prefetch();
}

void EntityStore::Update(const NativeReplicationOperation& operation, std::uint64_t tick) {
    const auto entityId = operation.EntityId;
    auto found = indexById.find(entityId);
    const bool isNew = found == indexById.end();
    if (isNew) {
        if (operation.OpKind != ZELTO_NET_OP_ENTER)
            return;
        // The size before the push is the index that the new record is about to get. Both lists
        // must grow together, or the index would mean different entities in them.
        found = indexById.emplace(entityId, entities.size()).first;
        entities.push_back({.State = {.EntityId = entityId}, .Stay = ++lastStay});
        tracks.push_back({.EntityId = entityId});
    }

    auto& [state, stay] = entities[found->second];
    state.LastTick = tick;
    // Goes before the track is fed, because `PositionOf` reads the position that this derives from
    // the transform.
    const auto changed = ApplyComponents(operation, state);
    // Asks what was sent, not what changed: an equal transform is still a snapshot and tells the
    // track that the entity was there at this tick.
    if ((operation.PayloadFlags & ZELTO_NET_HAS_TRANSFORM) != 0)
        tracks[found->second].Track.Add({tick, PositionOf(state), state.Transform.Yaw}, clock.MillisPerTick());

    // A newcomer is announced even if no component changed, while an enter for an entity already
    // held is reported as a change at most.
    if (isNew)
        batchEvents.push_back({{ZELTO_NET_EVENT_ENTITY_ENTERED, changed, entityId}, stay});
    else if (changed != 0)
        batchEvents.push_back({{ZELTO_NET_EVENT_ENTITY_CHANGED, changed, entityId}, stay});
}

void EntityStore::Remove(std::uint64_t entityId, std::uint64_t lastEarlierStay) {
    const auto found = indexById.find(entityId);
    if (found == indexById.end())
        return;
    const auto index = found->second;
    // The caller never hears of a stay that began in this batch.
    if (entities[index].Stay <= lastEarlierStay)
        batchEvents.push_back({{ZELTO_NET_EVENT_ENTITY_LEFT, 0, entityId}});

    // The last record fills the gap, so removal costs the same at any size, but the order changes:
    // of five, removing index 1 moves index 4 there. The map is corrected before the erase,
    // because the removed entity may itself be the last, and `at` would throw if its entry were
    // already gone.
    entities[index] = entities.back();
    tracks[index] = tracks.back();
    indexById.at(tracks[index].EntityId) = index;
    entities.pop_back();
    tracks.pop_back();
    indexById.erase(found);
}

void EntityStore::QueueBatchEvents(bool anyLeft) {
    // The id alone is not enough. If an entity changes in stay 3, leaves and enters again as stay
    // 9, the change is dropped while the departure and the new entry remain.
    const auto isStillHere = [this](const BatchEvent& queued) {
        const auto found = indexById.find(queued.Event.SubjectId);
        return found != indexById.end() && entities[found->second].Stay == queued.Stay;
    };
    // The caller reads back every entity that entered or changed, so none of those may be gone.
    for (const auto& queued : batchEvents) {
        if (!anyLeft || queued.Event.EventKind == ZELTO_NET_EVENT_ENTITY_LEFT || isStillHere(queued))
            events.Push(queued.Event);
    }
}

// The pointer leads into a vector, so it holds only until the next `Apply` or `Clear`, which may
// move or remove the record.
const NativeReplicatedEntity* EntityStore::Find(std::uint64_t entityId) const {
    const auto found = indexById.find(entityId);
    return found == indexById.end() ? nullptr : &entities[found->second].State;
}

void EntityStore::SampleAll(std::span<NativeReplicationRenderTransform> transforms,
                            std::span<NativeReplicationInterpolationState> states, Time now, Time roundTrip) {
    // One reading serves all entities, so they are drawn at the same moment. Record `index` of
    // both outputs belongs to the entity at that index in the lists.
    const auto playback = clock.Read(now);
    const auto roundTripMillis = Gauge(WholeMillis(roundTrip));
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        // A large world doesn't fit the cache, and waiting for memory would be most of the work.
        __builtin_prefetch(&tracks[std::min(index + 2 * PrefetchLead, tracks.size() - 1)]);
        // The track itself was asked for eight rounds earlier, at twice the lead, so it should be
        // at hand when its snapshots are asked for. `std::min` keeps both reads inside the list
        // near its end.
        tracks[std::min(index + PrefetchLead, tracks.size() - 1)].Track.Prefetch();
        auto& [entityId, track] = tracks[index];
        SampleTrack(entityId, track, playback, roundTripMillis, transforms[index], states[index]);
    }
}

bool EntityStore::SampleOne(std::uint64_t entityId, NativeReplicationRenderTransform& transform,
                            NativeReplicationInterpolationState& state, Time now, Time roundTrip) {
    const auto found = indexById.find(entityId);
    if (found == indexById.end())
        return false;
    // Adapts the track's delay just as `SampleAll` does, so this is not a mere look.
    SampleTrack(entityId, tracks[found->second].Track, clock.Read(now), Gauge(WholeMillis(roundTrip)), transform,
                state);
    return true;
}

bool EntityStore::SampleAtDelay(std::uint64_t entityId, Time delay, NativeReplicationRenderTransform& transform,
                                Time now) {
    const auto found = indexById.find(entityId);
    if (found == indexById.end())
        return false;
    transform = {.EntityId = entityId};
    // A delay of 100 ms at 50 ms a tick is 2 ticks. `Sample` takes it as given and leaves the
    // track's adaptive delay alone.
    const double delayTicks = static_cast<double>(WholeMillis(delay)) / clock.MillisPerTick();
    tracks[found->second].Track.Sample(clock.Read(now), delayTicks, transform);
    return true;
}

void EntityStore::Report(NativeStats& stats) const {
    stats.ReplicatedEntityCount = Gauge(Count());
    stats.ReplicatedEntityCapacity = Capacity;
    stats.ReplicationHistoryCapacity = Capacity * MotionTrack::Capacity;
    // Adds to the count already in `stats`, unlike the assignments above, so the caller has to
    // pass it in as zero.
    for (const auto& moving : tracks)
        stats.ReplicationHistoryCount += Gauge(moving.Track.Size());
}

}  // namespace quarne::native
