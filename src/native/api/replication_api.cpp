/*
 * Gives C callers access to the client's `EntityStore`: batches of operations go in under a tick,
 * and entities or render transforms come out by ID or all at once. Applying and sampling both take
 * their time from `Now()`, so they share one clock. The adaptive calls also hand over the round
 * trip time, while the plain one takes a delay chosen by the caller.
 */
#include "native/api/with_client.hpp"

using namespace quarne::native;

std::int32_t zelto_net_replication_clear(std::uint64_t handle) {
    return WithClient(handle, [](NetworkClient& client) { client.Entities().Clear(); });
}

std::int32_t zelto_net_replication_apply_batch(std::uint64_t handle, std::uint64_t tick,
                                               const NativeReplicationOperation* operations, std::size_t count) {
    return WithClient(handle,
                      [&](NetworkClient& client) { client.Entities().Apply(tick, ArrayOf(operations, count), Now()); });
}

// The store's count passes through `Gauge` to fit the caller's 32-bit field.
std::int32_t zelto_net_replication_entity_count(std::uint64_t handle, std::uint32_t* count) {
    return WithClient(handle, [&](NetworkClient& client) { Output(count) = Gauge(client.Entities().Count()); });
}

std::int32_t zelto_net_replication_get_entity(std::uint64_t handle, std::uint64_t entityId,
                                              NativeReplicatedEntity* entity) {
    return WithClient(handle, [&](NetworkClient& client) {
        // `Find` answers with a pointer, null for an unknown ID, which decides both the copy and
        // the returned status.
        const auto* found = client.Entities().Find(entityId);
        // Straight into the caller's record: it is large, and the registry reads one for each change.
        if (found)
            Required(entity) = *found;
        else
            Output(entity);
        return FoundIf(found != nullptr);
    });
}

// One capacity covers both arrays, so each must have room for that many records. With 12 entities
// and a capacity of 10, `count` becomes 12 and nothing is sampled.
std::int32_t zelto_net_replication_sample_adaptive_render_transforms(std::uint64_t handle,
                                                                     NativeReplicationRenderTransform* transforms,
                                                                     NativeReplicationInterpolationState* states,
                                                                     std::size_t capacity, std::size_t* count) {
    return WithClient(handle, [&](NetworkClient& client) {
        const auto needed = Output(count) = client.Entities().Count();
        if (needed > capacity)
            return ZELTO_NET_BUFFER_TOO_SMALL;
        // The spans cover the entities that exist and not the whole capacity, so records past
        // `count` are not handed to the store.
        client.Entities().SampleAll(ArrayOf(transforms, needed), ArrayOf(states, needed), Now(),
                                    client.RoundTripTime());
        return ZELTO_NET_OK;
    });
}

std::int32_t zelto_net_replication_sample_adaptive_render_transform(std::uint64_t handle, std::uint64_t entityId,
                                                                    NativeReplicationRenderTransform* transform,
                                                                    NativeReplicationInterpolationState* state) {
    return WithClient(handle, [&](NetworkClient& client) {
        return FoundIf(
            client.Entities().SampleOne(entityId, Output(transform), Output(state), Now(), client.RoundTripTime()));
    });
}

std::int32_t zelto_net_replication_sample_render_transform(std::uint64_t handle, std::uint64_t entityId,
                                                           std::uint32_t interpolationDelayMillis,
                                                           NativeReplicationRenderTransform* transform) {
    return WithClient(handle, [&](NetworkClient& client) {
        // The typed duration fixes the unit, so a value of 100 means 100 milliseconds whatever
        // unit the store counts in.
        const std::chrono::milliseconds delay(interpolationDelayMillis);
        return FoundIf(client.Entities().SampleAtDelay(entityId, delay, Output(transform), Now()));
    });
}
