/*
 * Keeps a decoded table of the replicated entities in step with the library's store. Apply hands a
 * batch to the store and then drains the events that it caused; for an entered or changed entity
 * the state is read back, stored in the table and raised to observers. Render transforms bypass
 * the table and are sampled from the client on request. The client is shared with other code, so
 * polling is limited to the replication events.
 */
#include "session/replicated_entity_registry.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "session/client/zelto_client.hpp"
#include "session/units.hpp"

namespace quarne::session {
namespace {

// These are the kinds that Handle has a case for. A kind added here without a case there would
// reach its default branch and raise.
constexpr auto ReplicationEventMask =
    EventMask(ClientEventKind::EntityEntered, ClientEventKind::EntityChanged, ClientEventKind::EntityLeft);

// Takes the snapshot as an rvalue so that the status list can be moved out of it. Position and yaw
// are decoded even if HasTransform is false, so readers must look at that flag before using them.
ports::ReplicatedEntityState ToState(ReplicationEntitySnapshot&& snapshot) {
    if (snapshot.EntityId == 0)
        throw base::ArgumentOutOfRange("entityId");
    return {
        .EntityId = snapshot.EntityId,
        .LastTick = snapshot.LastTick,
        .Kind = snapshot.Kind,
        .HasKind = snapshot.HasKind,
        .MovementMode = snapshot.MovementMode,
        .HasMovementMode = snapshot.HasMovementMode,
        .Position = ReplicationSpace::DecodePosition(snapshot),
        .YawDegrees = ReplicationSpace::DecodeYawDegrees(snapshot),
        .HasTransform = snapshot.HasTransform,
        .Health = snapshot.Health,
        .HasHealthComponent = snapshot.HasHealthComponent,
        .Stamina = snapshot.Stamina,
        .HasStaminaComponent = snapshot.HasStaminaComponent,
        .LifeState = snapshot.LifeState,
        .HasLifeState = snapshot.HasLifeState,
        .Statuses = std::move(snapshot.Statuses),
        .HasStatuses = snapshot.HasStatuses,
    };
}

}  // namespace

ReplicatedEntityRegistry::ReplicatedEntityRegistry(ZeltoClient& source) : client(source) {
    if (!client.HasNativeReplicationRegistry())
        throw base::InvalidOperation("ReplicatedEntityRegistry requires the native replication registry.");
}

void ReplicatedEntityRegistry::Apply(const protocol::DecodedReplicationBatch& batch) {
    client.ApplyNativeReplicationBatch(batch);
    // The whole batch is in the store before the first event is handled. Events of other kinds,
    // such as UpdateRequired, are left for FailureWatch to poll.
    while (const auto event = client.TryPollNativeClientEvent(ReplicationEventMask))
        Handle(*event);
}

void ReplicatedEntityRegistry::Clear() {
    // The store is cleared even when the table is empty, as the two can differ. The table is
    // emptied before Cleared is raised, so observers already see no entities.
    client.ClearNativeReplicationState();
    if (entities.empty())
        return;
    entities.clear();
    Cleared.Raise();
}

int ReplicatedEntityRegistry::Count() const {
    // Asks the store, not the table. While Apply is still raising events the two may differ: after
    // a first batch with three new entities, the first observer can find one in the table and a
    // count of three.
    return client.NativeReplicationEntityCount();
}

std::optional<ports::ReplicatedEntityState> ReplicatedEntityRegistry::TryGet(std::uint64_t entityId) const {
    const auto found = entities.find(entityId);
    return found == entities.end() ? std::nullopt : std::optional(found->second);
}

std::size_t
ReplicatedEntityRegistry::SampleRenderTransforms(std::vector<ports::ReplicationRenderTransform>& transforms,
                                                 std::vector<ports::ReplicationInterpolationState>& interpolation) {
    return client.SampleAdaptiveNativeReplicationRenderTransforms(transforms, interpolation);
}

std::optional<ReplicatedEntityRegistry::RenderPose>
ReplicatedEntityRegistry::TrySampleRenderTransform(std::uint64_t entityId) const {
    const auto sample = client.TrySampleAdaptiveNativeReplicationRenderTransform(entityId);
    if (!sample)
        return std::nullopt;
    return RenderPose{ReplicationSpace::DecodePosition(sample->Transform),
                      ReplicationSpace::DecodeYawDegrees(sample->Transform), sample->Interpolation};
}

void ReplicatedEntityRegistry::Handle(const ClientEvent& event) {
    switch (event.Kind) {
    case ClientEventKind::EntityEntered: return EntityEntered.Raise(Refresh(event.SubjectId));
    case ClientEventKind::EntityChanged:
        return EntityChanged.Raise(Refresh(event.SubjectId), static_cast<protocol::ChangeMask>(event.Flags));
    case ClientEventKind::EntityLeft:
        // An entity that the table does not hold, for instance because an observer cleared it,
        // leaves without an event.
        if (entities.erase(event.SubjectId) > 0)
            EntityLeft.Raise(event.SubjectId);
        return;
    default: throw base::InvalidOperation(base::Format("Unsupported native client event {0}.", event.Kind));
    }
}

/// Returns a copy, because an observer may clear the table while others have yet to see the entity.
ports::ReplicatedEntityState ReplicatedEntityRegistry::Refresh(std::uint64_t entityId) {
    // This reads the store as it is now, not as it was when the event was queued, so two events
    // for one entity in the same batch yield the same state.
    auto snapshot = client.TryGetNativeReplicationEntity(entityId);
    if (!snapshot)
        throw base::InvalidOperation(base::Format("Native replication event referenced missing entity {0}.", entityId));
    auto state = ToState(std::move(*snapshot));
    entities.insert_or_assign(entityId, state);
    return state;
}

}  // namespace quarne::session
