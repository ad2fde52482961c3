/*
 * Carries the session through the time a character is in the world: it sends movement and in-world
 * requests, applies replicated entities and passes server events on as signals. An activation sets
 * the local entity, on which reconciliation and relocation depend, and a release clears it through
 * `Reset`. Requests that are given a time limit go through the context's `Await`, so the latest
 * one holds the single deadline. An applied batch sets a flag that `SendDeliveryFeedbackIfDue`
 * turns into a report, and one that cannot be applied leads to a resync while in the world.
 */
#include "session/runtime/world_relay.hpp"

#include "session/units.hpp"

#include <algorithm>

namespace quarne::session {
namespace {

using ports::AuthoritativeRelocationKind;
using protocol::MovementModeRequest;

constexpr double MinFeedbackSeconds = 0.05;

}  // namespace

// It also works without a client or a registry. State is cleared before `WorldReset` goes out, so
// its observers find no active entity and no last relocation.
void WorldRelay::Reset() {
    if (auto* client = context.FindClient())
        client->SetLocalMovementEntity(0);
    if (auto* entities = context.FindEntities())
        entities->Clear();
    activeEntityId = 0;
    hasUnreportedBatches = false;
    lastRelocation.reset();
    context.Events.WorldReset.Raise();
}

void WorldRelay::SendDeliveryFeedbackIfDue() {
    if (!hasUnreportedBatches || context.Now() < nextFeedbackAt || !context.IsInWorld())
        return;
    context.Client().SendReplicationDeliveryFeedback();
    hasUnreportedBatches = false;
    // A setting below 0.05 is raised to it: after a report at 10.0, a setting of 0.2 gives 10.2
    // and one of 0.01 gives 10.05. Batches that arrive in between share the next report.
    nextFeedbackAt = context.Now() + std::max(context.Settings.ReplicationFeedbackSeconds, MinFeedbackSeconds);
}

void WorldRelay::ReleaseCharacter() {
    context.Await(context.Client().ReleaseCharacter(), "character release");
}

void WorldRelay::Move(std::int8_t forward, std::int8_t strafe, float yawRadians, bool run, bool jump) {
    // Jumping on the spot is not idle: it is sent as a walk or a run. With no input at all, idle
    // wins even when `run` is set.
    const bool idle = forward == 0 && strafe == 0 && !jump;
    const auto pace = run ? MovementModeRequest::Run : MovementModeRequest::Walk;
    context.Client().Move(forward, strafe, yawRadians, idle ? MovementModeRequest::Idle : pace, jump);
}

std::optional<ports::MovementReconciliation> WorldRelay::TryReconcileLocalMovement(glm::vec3 position, float yawDegrees,
                                                                                   float deltaTime) {
    // Zero stands for no local entity. Returning here also means that the client is not asked for
    // and cannot raise.
    if (activeEntityId == 0)
        return std::nullopt;
    const auto correction = context.Client().TryReconcileLocalMovement(
        activeEntityId, ToNativePose(position, yawDegrees), ToStepMillis(deltaTime));
    if (!correction)
        return std::nullopt;
    // A mode beyond `Hard` is reported as `Hard`. The vertical speed goes from millimetres to
    // metres per second, so 2500 becomes 2.5.
    return ports::MovementReconciliation{
        .CorrectedPosition = ReplicationSpace::DecodePosition(*correction),
        .CorrectedYawDegrees = ReplicationSpace::DecodeYawDegrees(*correction),
        .Mode = std::min(static_cast<ports::CorrectionMode>(correction->Mode), ports::CorrectionMode::Hard),
        .AuthoritativeVerticalVelocity = static_cast<float>(correction->VerticalVelocityMillimetersPerSecond) /
                                         ReplicationSpace::MillimetersPerMeter,
        .AuthoritativeGrounded = correction->Grounded != 0,
        .AuthoritativeJumpLatched = correction->JumpLatched != 0,
    };
}

void WorldRelay::Gather(std::uint64_t nodeEntityId) {
    context.Await(context.Client().Gather(nodeEntityId), base::Format("gather node={0}", nodeEntityId));
}

void WorldRelay::RequestInventory(std::uint16_t offset) {
    // The request is sent first. If no character is active, `ActiveClient` raises before the
    // deadline is armed, so an earlier watch stays as it was.
    context.Await(ActiveClient().GetInventory(offset), base::Format("inventory page offset={0}", offset));
}

void WorldRelay::MoveInventory(std::uint64_t revision, std::uint16_t from, std::uint16_t to,
                               protocol::InventoryMoveMode mode) {
    context.Await(ActiveClient().MoveInventory(revision, from, to, mode),
                  base::Format("inventory {0} {1}->{2} rev={3}", mode, from, to, revision));
}

void WorldRelay::SplitInventory(std::uint64_t revision, std::uint16_t from, std::uint16_t to, std::uint32_t quantity) {
    context.Await(ActiveClient().SplitInventory(revision, from, to, quantity),
                  base::Format("inventory split {0}->{1} qty={2} rev={3}", from, to, quantity, revision));
}

std::uint64_t WorldRelay::RequestDeveloperTeleport(float x, float y, float z, float yawRadians) {
    const auto requestId = ActiveClient().DeveloperTeleport(x, y, z, yawRadians);
    return context.Await(requestId, base::Format("developer teleport ({0:F1},{1:F1},{2:F1})", x, y, z));
}

std::uint64_t WorldRelay::RequestDeveloperConsoleCommand(std::string_view command) {
    return context.Await(ActiveClient().DeveloperConsoleCommand(command),
                         base::Format("developer console: {0}", command));
}

void WorldRelay::RequestFullReplicationResync() {
    // This raises when no character is active, so the status line below appears after a request
    // was made.
    RequestResync();
    context.Publish("Manual full replication resync requested from developer console.");
}

/// Restarts the prediction where the server has put the character, and returns that place in metres.
glm::vec3 WorldRelay::Relocate(const auto& placement, AuthoritativeRelocationKind kind) {
    // Both checks precede any change here, so a refused placement leaves the prediction and the
    // last relocation alone.
    if (activeEntityId == 0)
        throw base::InvalidOperation("Cannot apply relocation without an active character.");
    if (placement.ZoneTick == 0)
        throw base::ArgumentOutOfRange("zoneTick", "Authoritative relocation tick must be non-zero.");

    const NativePose pose{placement.XMillimeters, placement.YMillimeters, placement.ZMillimeters,
                          MilliradiansToMillidegrees(placement.YawMilliradians)};
    context.Client().RebaseLocalMovement(activeEntityId, placement.ZoneTick, pose);
    const ports::AuthoritativeRelocation relocation{
        .EntityId = activeEntityId,
        .ZoneTick = placement.ZoneTick,
        .Position = ReplicationSpace::ToMeters(pose.XMillimeters, pose.YMillimeters, pose.ZMillimeters),
        .YawDegrees = ReplicationSpace::DecodeYawDegrees(pose),
        .Kind = kind,
    };
    // Stored before the event, so an observer that reads `LastRelocation` finds this one.
    lastRelocation = relocation;
    context.Events.AuthoritativeRelocated.Raise(relocation);
    return relocation.Position;
}

void WorldRelay::OnCharacterActivated(const protocol::CharacterActivated& character) {
    // The order matters: `Reset` zeroes the entity id, so it must come before the new id is set,
    // and `Relocate` refuses to work without that id. Observers therefore hear `WorldReset`, then
    // the relocation, then the activation.
    Reset();
    activeEntityId = character.EntityId;
    context.Client().SetLocalMovementEntity(activeEntityId);
    const auto at = Relocate(character, AuthoritativeRelocationKind::Activation);
    nextFeedbackAt = context.Now() + context.Settings.ReplicationFeedbackSeconds;
    context.ConnectionFailureRaised = false;
    context.Publish("Character active: {0}; native baseline=({1:0.##},{2:0.##},{3:0.##}) tick={4}",
                    character.CharacterId, at.x, at.y, at.z, character.ZoneTick);
    context.Events.CharacterActivated.Raise(character);
}

void WorldRelay::OnCharacterReleased(const protocol::CharacterReleased& character) {
    context.Publish("Character released: {0}", character.CharacterId);
    // The world is emptied before the release is announced, so observers see no active entity.
    Reset();
    context.Events.CharacterReleased.Raise(character);
}

void WorldRelay::OnTeleportAccepted(const protocol::DeveloperTeleportAccepted& teleport) {
    const auto at = Relocate(teleport, AuthoritativeRelocationKind::DeveloperTeleport);
    context.Publish("Developer teleport accepted: x={0:F2} y={1:F2} z={2:F2} tick={3}", at.x, at.y, at.z,
                    teleport.ZoneTick);
    context.Events.DeveloperTeleportAccepted.Raise(teleport);
}

void WorldRelay::OnInventoryPage(const protocol::InventoryPage& page) {
    context.Publish("Inventory page: revision={0}; items={1}; offset={2}", page.Revision, page.Items.size(),
                    page.Offset);
    context.Events.InventoryReceived.Raise(page);
}

void WorldRelay::OnInventoryChanged(const protocol::InventoryChanged& change) {
    context.Publish("Inventory changed: revision={0}", change.Revision);
    context.Events.InventoryChanged.Raise(change);
}

void WorldRelay::OnReplicationBatch(const protocol::DecodedReplicationBatch& batch) {
    try {
        // If this raises, the batch neither counts for feedback nor reaches observers.
        context.FindEntities()->Apply(batch);
        hasUnreportedBatches = true;
        context.Events.ReplicationReceived.Raise(batch);
    } catch (const std::exception& error) {
        context.Publish("Replication state fault: {0}", error.what());
        // `RequestResync` raises outside the world, and that would escape this handler.
        if (context.IsInWorld())
            RequestResync();
    }
}

void WorldRelay::OnEntityLeft(std::uint64_t entityId) {
    context.Events.EntityLeft.Raise(entityId);
    // The departure of any entity is passed on, but losing the local one means that replication no
    // longer covers the player's own character, so everything is asked for again.
    if (entityId == activeEntityId && context.IsInWorld()) {
        context.Publish("Local replicated entity left AOI; requesting full replication resync.");
        RequestResync();
    }
}

ZeltoClient& WorldRelay::ActiveClient() const {
    if (!context.IsInWorld())
        throw base::InvalidOperation("Character is not active.");
    return context.Client();
}

void WorldRelay::RequestResync() {
    // The reason sent is the same for a manual resync and for a repair.
    ActiveClient().RequestReplicationResync(protocol::ReplicationResyncReason::ProtocolFault);
}

}  // namespace quarne::session
