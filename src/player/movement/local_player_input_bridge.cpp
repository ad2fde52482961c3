/*
 * Links the player object to the network port: it sends movement commands and applies what the
 * server answers. Entity states, acceptances and commits are recorded as they arrive and passed to
 * the probe, while a relocation places the player at once. An update without a running probe
 * reconciles first and sends second, so the command follows the newest correction. While the gate
 * is closed or gameplay does not own the input, standstill commands take the place of the
 * player's.
 */
#include "player/movement/local_player_input_bridge.hpp"

#include "base/log.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "player/input/player_input_state.hpp"
#include "session/units.hpp"
#include "world/player_spawn_gate.hpp"

namespace quarne::player {

using ports::CorrectionMode;
using session::ReplicationSpace::ToMeters;

void LocalPlayerInputBridge::Configure(std::shared_ptr<ports::ILocalPlayerNetworkPort> port,
                                       engine::SceneObject* target) {
    probe.Abort("the player was configured anew");
    // The handlers read whatever port and player the bridge holds, so the old subscriptions must
    // go before either is replaced.
    portEvents.Clear();
    road.Port = std::move(port);
    road.Player = ControlledPlayer(target);
    if (!road.Port)
        return;
    SubscribeToPort();
    CatchUpWithPort();
}

void LocalPlayerInputBridge::SubscribeToPort() {
    auto& port = *road.Port;
    portEvents += port.EntityEntered().Subscribe([this](const auto& state) { OnEntityState(state); });
    portEvents += port.EntityChanged().Subscribe([this](const auto& state, protocol::ChangeMask changed) {
        if (protocol::Has(changed, protocol::ChangeMask::Transform))
            OnEntityState(state);
    });
    portEvents += port.EntityLeft().Subscribe([this](std::uint64_t entityId) {
        // Stops the reconciliation until a relocation or an entity state with a transform restores
        // the authority.
        if (IsOwn(entityId))
            road.HasAuthority = false;
    });
    portEvents += port.AuthoritativeRelocated().Subscribe([this](const auto& relocation) { OnRelocated(relocation); });
    portEvents += port.MovementAccepted().Subscribe([this](const auto& accepted) { OnAccepted(accepted); });
    portEvents += port.OwnerMovementCommitted().Subscribe([this](const auto& commit) { OnCommitted(commit); });
}

void LocalPlayerInputBridge::CatchUpWithPort() {
    // Events from before the subscription were missed, so the last known facts go through the
    // usual handlers. The relocation comes first because it places the player; the entity state
    // then only updates the recorded server position.
    if (const auto last = road.Port->TryGetLastAuthoritativeRelocation(); last && IsOwn(last->EntityId)) {
        OnRelocated(*last);
        base::LogInfo("[ZELTO][RELOCATION] Replayed authoritative baseline for late consumer: entity={0} tick={1} "
                      "position=({2:0.###},{3:0.###},{4:0.###}) kind={5}.",
                      last->EntityId, last->ZoneTick, last->Position.x, last->Position.y, last->Position.z, last->Kind);
    }
    if (const auto state = road.Port->TryGetEntity(road.Port->ActiveEntityId()))
        OnEntityState(*state);
}

void LocalPlayerInputBridge::OnUpdate() {
    // A running probe has the whole update to itself: neither reconciliation nor the player's own
    // commands happen until it ends.
    if (probe.IsRunning())
        return probe.Step();
    if (!road.IsOpen())
        return;

    if (road.Player.IsGated()) {
        ReconcileWhileGated();
        return SendStandstill("gate");
    }
    Reconcile();
    if (GameplayOwnsInput(GetEngine()))
        return SendGameplayCommand();
    if (auto* input = road.Player.Input())
        input->ClearGameplayInput();
    SendStandstill("ui-captured");
}

std::optional<ports::MovementReconciliation> LocalPlayerInputBridge::TryReconcile() {
    if (!road.HasAuthority)
        return std::nullopt;
    return road.Port->TryReconcileLocalMovement(road.Player.Position(), road.Player.LookYawDegrees(), Time().Delta);
}

void LocalPlayerInputBridge::Reconcile() {
    const auto answer = TryReconcile();
    if (!answer)
        return;
    road.LastReconcileMode = answer->Mode;
    if (answer->Mode == CorrectionMode::None)
        return;

    // Any mode other than None and Soft is treated as hard. This correction passes the present
    // look yaw and leaves the velocity alone, unlike a relocation.
    if (answer->Mode == CorrectionMode::Soft)
        road.Player.ApplySoftPosition(answer->CorrectedPosition);
    else
        road.Player.ApplyHardPose({.Position = answer->CorrectedPosition, .YawDegrees = road.Player.LookYawDegrees()});
    road.Player.ApplyVerticalState(*answer);
}

void LocalPlayerInputBridge::ReconcileWhileGated() {
    auto& gate = *road.Player.Gate();
    // Opening the gate takes a verified surface, an answer from the port and a position the gate
    // finds compatible. If one is lacking, the next gated update tries again.
    const auto answer = gate.HasVerifiedSurface() ? TryReconcile() : std::nullopt;
    if (!answer)
        return;

    // "No correction" is also the answer between two commits, so then the server's own position has to agree.
    const auto position = answer->Mode == CorrectionMode::None ? serverPosition : answer->CorrectedPosition;
    if (!gate.IsAuthoritativePoseCompatible(position))
        return;
    road.Player.ApplyHardPose({.Position = position, .YawDegrees = answer->CorrectedYawDegrees, .ClearVelocity = true});
    road.Player.ApplyVerticalState(*answer);
    // Comes last, so that the player is already at the server's position, with its velocity
    // cleared, when the gate opens.
    gate.Release();
}

void LocalPlayerInputBridge::SendGameplayCommand() {
    // Returning here leaves the jump press untaken, so a press between two sends goes out with the
    // next command and is not lost.
    if (!road.IsSendDue(Time().UnscaledNow))
        return;
    const auto frame = road.Player.ReadInput();
    road.Send({.Axes = QuantizeStick(frame.Move), .Run = frame.Sprint, .Jump = TakeJumpPress()}, Time().UnscaledNow);
    diagnostics.LogSend("gameplay", frame.Move);
}

void LocalPlayerInputBridge::SendStandstill(std::string_view source) {
    TakeJumpPress();  // Or it would be sent with the first command afterwards.
    if (!road.IsSendDue(Time().UnscaledNow))
        return;
    road.Send({}, Time().UnscaledNow);
    diagnostics.LogSend(source, engine::Vec2(0));
}

bool LocalPlayerInputBridge::TakeJumpPress() {
    const auto generation = road.Player.ReadInput().JumpPressGeneration;
    // Only a difference matters: a count that went from 4 to 6 since the last call gives one jump,
    // and a second call with 6 gives none.
    return std::exchange(lastNetworkedJumpPressGeneration, generation) != generation;
}

bool LocalPlayerInputBridge::IsOwn(std::uint64_t entityId) const {
    // An id of 0 is refused even when the active id is 0 too, so nothing counts as the player's
    // own before an entity is active.
    return entityId != 0 && entityId == road.Port->ActiveEntityId();
}

void LocalPlayerInputBridge::OnRelocated(const ports::AuthoritativeRelocation& relocation) {
    if (!road.Player.Exists() || !IsOwn(relocation.EntityId))
        return;
    // Input from before the relocation must not act at the new place. Clearing drops held movement
    // but keeps the press count, so a press not yet sent has to be taken separately below.
    if (auto* input = road.Player.Input())
        input->ClearGameplayInput();
    TakeJumpPress();
    road.Player.ApplyHardPose({.Position = relocation.Position,
                               .YawDegrees = relocation.YawDegrees,
                               .ClearVelocity = true,
                               .ApplyViewYaw = true});
    serverPosition = relocation.Position;
    road.HasAuthority = true;
    road.WaitOneInterval(Time().UnscaledNow);
}

// Neither this pose nor a commit's is applied here: corrections come only through the reconciliation.
void LocalPlayerInputBridge::OnEntityState(const ports::ReplicatedEntityState& state) {
    // A state without a transform is ignored entirely; it does not even grant authority.
    if (!IsOwn(state.EntityId) || !state.HasTransform)
        return;
    serverPosition = state.Position;
    road.HasAuthority = true;
    road.LastAuthoritative = {state.Position, state.YawDegrees, state.LastTick, Time().UnscaledNow};
    probe.NoteAuthoritativePose();
    diagnostics.LogAuthoritativePose();
}

void LocalPlayerInputBridge::OnAccepted(const protocol::MovementAccepted& accepted) {
    road.LastAccepted = {accepted.Sequence, Time().UnscaledNow};
    probe.NoteAcceptance(accepted);
    diagnostics.LogAcceptance(accepted);
}

void LocalPlayerInputBridge::OnCommitted(const protocol::OwnerMovementCommitted& commit) {
    // No entity id is compared here, so a commit is dropped only while no entity is active.
    if (road.Port->ActiveEntityId() == 0)
        return;
    // Millimetres become metres, so 1500 is stored as 1.5. `ReconcileWhileGated` falls back on
    // this position when the answer holds no correction.
    serverPosition = ToMeters(commit.WorldXMillimeters, commit.WorldYMillimeters, commit.WorldZMillimeters);
    road.LastCommitted = {
        .Sequence = commit.Sequence,
        .Tick = commit.AuthoritativeTick,
        .Velocity = ToMeters(commit.VelocityXMillimetersPerSecond, commit.VelocityYMillimetersPerSecond,
                             commit.VelocityZMillimetersPerSecond),
        .Mode = commit.MovementMode,
        .At = Time().UnscaledNow,
    };
    probe.NoteCommit(serverPosition);
    diagnostics.LogCommit(commit.Grounded);
}

}  // namespace quarne::player
