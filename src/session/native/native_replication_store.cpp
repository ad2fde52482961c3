/*
 * Moves entity state between the protocol's decoded records and the library's store. A batch is
 * converted into scratch records and handed over in one call, while reads come back as flat
 * records that the `FromNative` overloads turn into session types. Flag bits tell in both
 * directions which components are present, so a 0 in a value field means nothing until its flag is
 * checked. Sampling all entities fills two parallel scratch lists, which grow until the answer
 * fits. The scratch lists are reused, so calls that fill them must not overlap on one object.
 */
#include "session/native/native_replication_store.hpp"

#include "base/format.hpp"
#include "base/rounding.hpp"
#include "protocol/wire_protocol_exception.hpp"
#include "session/native/native_library.hpp"

#include <algorithm>

namespace quarne::session {
namespace {

constexpr std::uint32_t FlagIf(bool condition, std::uint32_t flag) {
    return condition ? flag : 0;
}

std::uint32_t PayloadFlagsOf(const protocol::DecodedComponents& components) {
    // Health and stamina take two flags each: one for the component and one for a value inside it.
    // A health component without a value sets `ZELTO_NET_HAS_HEALTH` alone, which keeps it apart
    // from a health of 0, where both are set.
    return FlagIf(components.Transform.has_value(), ZELTO_NET_HAS_TRANSFORM) |
           FlagIf(components.HasHealth, ZELTO_NET_HAS_HEALTH) |
           FlagIf(components.HasHealth && components.Health, ZELTO_NET_HAS_HEALTH_VALUE) |
           FlagIf(components.HasStamina, ZELTO_NET_HAS_STAMINA) |
           FlagIf(components.HasStamina && components.Stamina, ZELTO_NET_HAS_STAMINA_VALUE) |
           FlagIf(components.LifeState.has_value(), ZELTO_NET_HAS_LIFE_STATE) |
           FlagIf(components.Statuses.has_value(), ZELTO_NET_HAS_STATUSES) |
           FlagIf(components.Kind.has_value(), ZELTO_NET_HAS_KIND) |
           FlagIf(components.MovementMode.has_value(), ZELTO_NET_HAS_MOVEMENT_MODE);
}

void CopyStatuses(const std::vector<protocol::QuantizedStatusEffect>& statuses, NativeReplicationOperation& native) {
    // Checked before the first write, so that a list that is too long never runs past the bound of
    // the record.
    if (statuses.size() > ZELTO_NET_MAX_STATUSES)
        throw protocol::WireProtocolException("Replication status count exceeds native bound.");
    for (const auto& status : statuses) {
        native.Statuses[native.StatusCount++] = {
            .Definition = status.Definition, .Stacks = status.Stacks, .ExpiresInTicks = status.ExpiresInTicks};
    }
}

/// Fills a scratch entry in place: the record is large, and a batch carries one for each entity. The statuses past
/// `StatusCount` are left as they were, since the library reads no further.
void ToNative(const protocol::DecodedEntityOp& operation, NativeReplicationOperation& native) {
    const auto& components = operation.Components;
    // An absent component is replaced by a default one, so that its fields are overwritten too.
    // The scratch entry may still hold another entity's values from an earlier batch.
    const auto [cell, x, y, z, yaw] = components.Transform.value_or(protocol::QuantizedTransform{});
    const auto life = components.LifeState.value_or(protocol::RelativeLifeState{});
    native.EntityId = operation.EntityId;
    native.OpKind = static_cast<std::uint32_t>(operation.OpKind);
    native.ChangeMask = static_cast<std::uint32_t>(operation.Mask);
    native.PayloadFlags = PayloadFlagsOf(components);
    native.Kind = components.Kind ? static_cast<std::uint32_t>(*components.Kind) : 0;
    native.MovementMode = components.MovementMode ? static_cast<std::uint32_t>(*components.MovementMode) : 0;
    native.Transform = {cell.X, cell.Y, cell.Z, x, y, z, yaw};
    // The same condition as for the value flag, so the number and the flag cannot disagree.
    native.Health = components.HasHealth ? components.Health.value_or(0) : 0;
    native.Stamina = components.HasStamina ? components.Stamina.value_or(0) : 0;
    native.LifeStateKind = static_cast<std::uint32_t>(life.Kind);
    native.LifeStateTicks = life.RemainingTicks;
    // Must be reset before `CopyStatuses`, which appends at this count. An entity without statuses
    // would otherwise keep the count from the entry's last use.
    native.StatusCount = 0;
    if (components.Statuses)
        CopyStatuses(*components.Statuses, native);
}

std::vector<protocol::QuantizedStatusEffect> StatusesOf(const NativeReplicatedEntity& entity) {
    // The count comes from the library and sets the length of the span below, so it is checked
    // before any status is read.
    if (entity.StatusCount > ZELTO_NET_MAX_STATUSES) {
        throw base::InvalidOperation(
            base::Format("zelto_network returned invalid replication status count {0}.", entity.StatusCount));
    }
    std::vector<protocol::QuantizedStatusEffect> statuses;
    for (const auto& status : std::span(entity.Statuses, entity.StatusCount))
        statuses.push_back({status.Definition, status.Stacks, status.ExpiresInTicks});
    return statuses;
}

ReplicationEntitySnapshot FromNative(const NativeReplicatedEntity& entity) {
    const auto has = [&](std::uint32_t flag) { return (entity.Flags & flag) != 0; };
    const auto& pose = entity.Transform;
    // Kind, movement mode, transform, life state and statuses are copied whether or not their flag
    // is set, so readers must look at the matching `Has` field first. Health and stamina are
    // optionals instead: an empty `Health` with `HasHealthComponent` true means a component
    // without a value.
    return {
        .EntityId = entity.EntityId,
        .LastTick = entity.LastTick,
        .Kind = static_cast<protocol::ReplicatedKind>(entity.Kind),
        .HasKind = has(ZELTO_NET_HAS_KIND),
        .MovementMode = static_cast<protocol::AuthoritativeMovementMode>(entity.MovementMode),
        .HasMovementMode = has(ZELTO_NET_HAS_MOVEMENT_MODE),
        .Transform = {{pose.CellX, pose.CellY, pose.CellZ}, pose.LocalX, pose.LocalY, pose.LocalZ, pose.Yaw},
        .WorldXMillimeters = entity.WorldXMillimeters,
        .WorldYMillimeters = entity.WorldYMillimeters,
        .WorldZMillimeters = entity.WorldZMillimeters,
        .YawMillidegrees = entity.YawMillidegrees,
        .HasTransform = has(ZELTO_NET_HAS_TRANSFORM),
        .Health = has(ZELTO_NET_HAS_HEALTH_VALUE) ? std::optional(entity.Health) : std::nullopt,
        .HasHealthComponent = has(ZELTO_NET_HAS_HEALTH),
        .Stamina = has(ZELTO_NET_HAS_STAMINA_VALUE) ? std::optional(entity.Stamina) : std::nullopt,
        .HasStaminaComponent = has(ZELTO_NET_HAS_STAMINA),
        .LifeState = {static_cast<protocol::RelativeLifeStateKind>(entity.LifeStateKind), entity.LifeStateTicks},
        .HasLifeState = has(ZELTO_NET_HAS_LIFE_STATE),
        .Statuses = StatusesOf(entity),
        .HasStatuses = has(ZELTO_NET_HAS_STATUSES),
    };
}

ports::ReplicationRenderTransform FromNative(const NativeReplicationRenderTransform& sample) {
    return {
        .EntityId = sample.EntityId,
        .SampleTick = sample.SampleTick,
        .WorldXMillimeters = sample.WorldXMillimeters,
        .WorldYMillimeters = sample.WorldYMillimeters,
        .WorldZMillimeters = sample.WorldZMillimeters,
        .YawMillidegrees = sample.YawMillidegrees,
        .IsInterpolated = (sample.Flags & ZELTO_NET_SAMPLE_INTERPOLATED) != 0,
        .IsExtrapolated = (sample.Flags & ZELTO_NET_SAMPLE_EXTRAPOLATED) != 0,
        .IsExtrapolationClamped = (sample.Flags & ZELTO_NET_SAMPLE_CLAMPED) != 0,
    };
}

ports::ReplicationInterpolationState FromNative(const NativeReplicationInterpolationState& state) {
    return {
        .EntityId = state.EntityId,
        .DelayMillis = state.DelayMillis,
        .SnapshotIntervalMillis = state.SnapshotIntervalMillis,
        .JitterMillis = state.JitterMillis,
        .SrttMillis = state.SrttMillis,
        .IsReady = (state.Flags & ZELTO_NET_INTERPOLATION_READY) != 0,
        .ExtrapolationMillis = state.ExtrapolationMillis,
        .MaxExtrapolationMillis = state.MaxExtrapolationMillis,
    };
}

void GrowTo(auto& entries, std::size_t size) {
    // Never shrinks: a list of 256 stays at 256 for a size of 40 and grows to 300 for a size of
    // 300.
    entries.resize(std::max(entries.size(), size));
}

}  // namespace

void NativeReplicationStore::ClearReplicationState() {
    handle.Call(ZELTO_NET(zelto_net_replication_clear));
}

void NativeReplicationStore::ApplyReplicationBatch(const protocol::DecodedReplicationBatch& batch) {
    // Sized to the batch exactly, since the size is also the count passed to the library.
    // Shrinking keeps the memory for the next larger batch.
    operationScratch.resize(batch.Operations.size());
    // The whole batch is converted before the library is called, so an operation with too many
    // statuses throws while the store is still unchanged.
    for (std::size_t index = 0; index < batch.Operations.size(); ++index)
        ToNative(batch.Operations[index], operationScratch[index]);
    handle.Call(ZELTO_NET(zelto_net_replication_apply_batch), batch.Tick, operationScratch.data(),
                operationScratch.size());
}

int NativeReplicationStore::ReplicationEntityCount() const {
    return base::CheckedCast<int>(handle.Query(ZELTO_NET(zelto_net_replication_entity_count)));
}

std::optional<ReplicationEntitySnapshot> NativeReplicationStore::TryGetReplicationEntity(std::uint64_t entityId) const {
    NativeReplicatedEntity entity;  // The library writes all of it, found or not.
    if (!handle.TryCall(ZELTO_NET_NOT_FOUND, ZELTO_NET(zelto_net_replication_get_entity), entityId, &entity))
        return std::nullopt;
    // This can still throw for an entity that was found, when its status count is over the bound.
    return FromNative(entity);
}

std::size_t NativeReplicationStore::SampleAdaptiveReplicationRenderTransforms(
    std::vector<ports::ReplicationRenderTransform>& transforms,
    std::vector<ports::ReplicationInterpolationState>& interpolation) {
    const auto count = SampleIntoScratch();
    // Both lists get at least the initial capacity, so the first samples do not resize them step
    // by step. Entries from `count` on are left over or default, and the caller must go by the
    // returned number, not by the size of the lists.
    GrowTo(transforms, std::max(count, InitialCapacity));
    GrowTo(interpolation, std::max(count, InitialCapacity));
    for (std::size_t index = 0; index < count; ++index) {
        // The same index in both scratch lists belongs to one sample, and the output lists keep
        // that pairing.
        transforms[index] = FromNative(transformScratch[index]);
        interpolation[index] = FromNative(interpolationScratch[index]);
    }
    return count;
}

std::size_t NativeReplicationStore::SampleIntoScratch() {
    const auto sampleAll = ZELTO_NET(zelto_net_replication_sample_adaptive_render_transforms);
    std::size_t count = 0;
    // One capacity is passed for both buffers, so they must always have the same size. The call is
    // repeated after each growth until the answer fits.
    while (!handle.TryCall(ZELTO_NET_BUFFER_TOO_SMALL, sampleAll, transformScratch.data(), interpolationScratch.data(),
                           transformScratch.size(), &count)) {
        // With 256 entries, a reported count of 300 gives 512 and a count of 700 gives 700.
        // Doubling guarantees progress even when the reported count is no larger than the buffer,
        // and `CheckedLength` raises before the size can grow without end.
        const auto capacity = CheckedLength(std::max(count, 2 * transformScratch.size()));
        transformScratch.resize(capacity);
        interpolationScratch.resize(capacity);
    }
    return std::min(CheckedLength(count), transformScratch.size());
}

std::optional<ReplicationSample>
NativeReplicationStore::TrySampleAdaptiveReplicationRenderTransform(std::uint64_t entityId) const {
    NativeReplicationRenderTransform transform{};
    NativeReplicationInterpolationState state{};
    // One call fills both records, so the state returned is the one reported along with this
    // transform.
    if (!handle.TryCall(ZELTO_NET_NOT_FOUND, ZELTO_NET(zelto_net_replication_sample_adaptive_render_transform),
                        entityId, &transform, &state))
        return std::nullopt;
    return ReplicationSample{FromNative(transform), FromNative(state)};
}

std::optional<ports::ReplicationRenderTransform>
NativeReplicationStore::TrySampleReplicationRenderTransform(std::uint64_t entityId,
                                                            std::uint32_t interpolationDelayMillis) const {
    NativeReplicationRenderTransform transform{};
    // Here the caller chooses the delay, whereas the adaptive samples take none and report one in
    // `DelayMillis`.
    if (!handle.TryCall(ZELTO_NET_NOT_FOUND, ZELTO_NET(zelto_net_replication_sample_render_transform), entityId,
                        interpolationDelayMillis, &transform))
        return std::nullopt;
    return FromNative(transform);
}

}  // namespace quarne::session
