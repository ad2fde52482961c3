/*
 * Stands in for the session in tests without a network. Queries answer from public fields that the
 * test fills in; requests are written down and have no effect on those fields, except that
 * configuring the endpoint also sets it. Nothing here raises an event by itself, so a test that
 * wants a full change of state sets the fields and then raises the matching signal. Code under
 * test subscribes through the same accessors, since they give out references to one shared set of
 * signals.
 */
#pragma once

#include "base/format.hpp"
#include "ports/client_runtime_port_bundle.hpp"
#include "ports/local_player_network_port.hpp"
#include "ports/replication_network_port.hpp"
#include "ports/session_events.hpp"

namespace quarne::tests {

/// All six session ports in one object, as the real ones share one session. A test sets the public values, raises
/// events through the accessors (`ports.WorldReset().Raise()`) and reads the requests from `Calls`.
class FakePorts : public ports::IClientSessionPort,
                  public ports::ILocalPlayerNetworkPort,
                  public ports::IReplicationNetworkPort,
                  public ports::IInventoryNetworkPort,
                  public ports::IWorldLifecyclePort,
                  public ports::IDeveloperToolsPort {
public:
    // One Move request. Move fills it by position, so the fields must stay in the order of its
    // parameters.
    struct MoveCommand {
        int Forward = 0;
        int Strafe = 0;
        float YawRadians = 0;
        bool Run = false;
        bool Jump = false;
    };

    // Changes only by the test's hand or through EnterWorld. Selecting or releasing a character is
    // merely recorded and leaves it alone.
    ports::ZeltoClientState CurrentState = ports::ZeltoClientState::Created;
    std::uint64_t ActiveEntity = 0;
    std::string Endpoint = "127.0.0.1:7001";
    std::string Stage;
    std::string Diagnostics;
    std::uint64_t ContentRevision = 0;
    std::string ContentChecksum;
    // Backs the entity list, both counts and the lookup by id. Filling it raises no EntityEntered;
    // the test has to do that where it matters.
    ports::ReplicatedEntities World;
    std::vector<ports::ReplicationRenderTransform> RenderTransforms;
    // May be shorter or longer than the transforms; sampling evens out the difference.
    std::vector<ports::ReplicationInterpolationState> InterpolationStates;
    std::optional<ports::AuthoritativeRelocation> LastRelocation;
    // Handed out for any movement, whatever position the caller passes in.
    std::optional<ports::MovementReconciliation> Reconciliation;
    // Independent of the items below: a test that needs both to agree has to set both.
    ports::NativeInventorySnapshot Inventory;
    std::vector<protocol::InventoryItemEntry> Items;
    /// When set, every request raises `InvalidOperation` with this text.
    std::string RequestError;

    /// Every request but `Move`, as its name and arguments: "MoveInventory(7, 0, 3, Swap)".
    std::vector<std::string> Calls;
    // Kept apart from the other requests, so moves neither crowd that list nor use up request ids.
    std::vector<MoveCommand> Moves;
    /// The callbacks of the last `ConnectAndLogin`.
    std::function<void()> LoginCompleted;
    std::function<void(const std::string&)> LoginFailed;

    // All four places of the bundle share ownership of the same fake, so what one port is told
    // shows up in the others, and the fake lives as long as the bundle does.
    static ports::ClientRuntimePortBundle Bundle(const std::shared_ptr<FakePorts>& fake) {
        return {fake, fake, fake, fake};
    }

    // Sets only the fields. Code that waits for the CharacterActivated event notices nothing until
    // the test raises it.
    void EnterWorld(std::uint64_t entityId = 1) {
        CurrentState = ports::ZeltoClientState::CharacterActive;
        ActiveEntity = entityId;
    }

    // Depends on the state alone; an active entity id without the matching state does not count as
    // being in the world.
    bool IsInWorld() const override { return CurrentState == ports::ZeltoClientState::CharacterActive; }
    ports::ZeltoClientState State() const override { return CurrentState; }
    std::string StateName() const override { return std::string(base::EnumName(CurrentState)); }
    std::string AuthEndpoint() const override { return Endpoint; }
    std::string NetworkStage() const override { return Stage; }
    std::string TransportDiagnostics() const override { return Diagnostics; }
    std::uint64_t ActiveEntityId() const override { return ActiveEntity; }
    std::uint64_t ZoneContentRevision() const override { return ContentRevision; }
    std::string ZoneContentChecksum() const override { return ContentChecksum; }
    int EntityCount() const override { return static_cast<int>(World.size()); }
    int ReplicatedEntityCount() const override { return EntityCount(); }
    const ports::ReplicatedEntities& Entities() const override { return World; }
    ports::NativeInventorySnapshot InventoryState() const override { return Inventory; }

    std::optional<ports::AuthoritativeRelocation> TryGetLastAuthoritativeRelocation() const override {
        return LastRelocation;
    }
    // Gives a copy, so a later change to the fake's world does not reach a state that was already
    // handed out.
    std::optional<ports::ReplicatedEntityState> TryGetEntity(std::uint64_t entityId) const override {
        return World.contains(entityId) ? std::optional(World.at(entityId)) : std::nullopt;
    }
    std::optional<ports::MovementReconciliation> TryReconcileLocalMovement(glm::vec3, float, float) override {
        return Reconciliation;
    }
    // Replaces what the caller's lists held before, so nothing is left over from an earlier frame.
    std::size_t SampleRenderTransforms(std::vector<ports::ReplicationRenderTransform>& transforms,
                                       std::vector<ports::ReplicationInterpolationState>& states) override {
        transforms = RenderTransforms;
        states = InterpolationStates;
        // Both lists must have the same length, as entries belong together by index. With three
        // transforms and one state, two default states are added; surplus states are cut off.
        states.resize(transforms.size());
        return transforms.size();
    }
    std::optional<protocol::InventoryItemEntry> TryGetInventoryItem(std::uint16_t slot) const override {
        // A window of one slot. When two items claim the same slot, the one that stands first in
        // the list is returned.
        const auto found = GetInventoryItems(slot, 1);
        return found.empty() ? std::nullopt : std::optional(found.front());
    }
    std::vector<protocol::InventoryItemEntry> GetInventoryItems(std::uint16_t offset,
                                                                std::uint16_t slotCount) const override {
        auto found = Items;
        // Keeps the slots from the offset up to, but not including, its sum with the count: offset
        // 10 and count 5 give slots 10 to 14. The sum is computed as int, so it does not wrap at
        // the upper end of the 16-bit range. Items keep the order the test gave them and are not
        // sorted by slot.
        std::erase_if(found, [&](const auto& item) { return item.Slot < offset || item.Slot >= offset + slotCount; });
        return found;
    }

    void ConfigureAuthEndpoint(std::string_view host, int port) override {
        // Recording comes first because it may throw; a refused request then leaves the old
        // endpoint in place.
        Record("ConfigureAuthEndpoint({0}, {1})", host, port);
        Endpoint = base::Format("{0}:{1}", host, port);
    }
    void ConnectAndLogin(std::string_view login, std::string_view password, bool registerFirst,
                         std::function<void()> completed, std::function<void(const std::string&)> failed) override {
        Record("ConnectAndLogin({0}, {1}, {2})", login, password, registerFirst);
        // The callbacks are only kept. The test decides the outcome by calling one of them, at the
        // moment it chooses. A refused request does not get here, so the callbacks of an earlier
        // login remain.
        LoginCompleted = std::move(completed);
        LoginFailed = std::move(failed);
    }
    void SelectCharacter(std::uint64_t characterId) override { Record("SelectCharacter({0})", characterId); }
    void CreateCharacter(std::string_view name, std::uint16_t raceId, std::uint16_t classId) override {
        Record("CreateCharacter({0}, {1}, {2})", name, raceId, classId);
    }
    void ReleaseCharacter() override { Record("ReleaseCharacter()"); }
    void Move(std::int8_t forward, std::int8_t strafe, float yawRadians, bool run, bool jump) override {
        // Moves skip the usual recording, so the check for a requested failure has to be made
        // here.
        RaiseRequestError();
        Moves.push_back({forward, strafe, yawRadians, run, jump});
    }
    void RequestFullReplicationResync() override { Record("RequestFullReplicationResync()"); }
    void RequestInventory(std::uint16_t offset) override { Record("RequestInventory({0})", offset); }
    void MoveInventory(std::uint64_t revision, std::uint16_t from, std::uint16_t to,
                       protocol::InventoryMoveMode mode) override {
        Record("MoveInventory({0}, {1}, {2}, {3})", revision, from, to, mode);
    }
    void SplitInventory(std::uint64_t revision, std::uint16_t from, std::uint16_t to, std::uint32_t quantity) override {
        Record("SplitInventory({0}, {1}, {2}, {3})", revision, from, to, quantity);
    }
    std::uint64_t RequestDeveloperTeleport(float x, float y, float z, float yawRadians) override {
        // The id handed back is the one that a test puts into the acceptance or rejection it
        // raises later.
        return Record("RequestDeveloperTeleport({0:0.###}, {1:0.###}, {2:0.###}, {3:0.###})", x, y, z, yawRadians);
    }
    std::uint64_t RequestDeveloperConsoleCommand(std::string_view command) override {
        return Record("RequestDeveloperConsoleCommand({0})", command);
    }

    // From here on each accessor returns a reference to the stored signal, not a copy, so raising
    // it in the test reaches whoever subscribed through the port.
    base::Signal<std::string>& StatusChanged() override { return events.StatusChanged; }
    base::Signal<>& Authenticated() override { return events.Authenticated; }
    base::Signal<protocol::CharacterListResult>& CharactersReceived() override { return events.CharactersReceived; }
    base::Signal<protocol::CharacterCreated>& CharacterCreated() override { return events.CharacterCreated; }
    base::Signal<protocol::CharacterActivated>& CharacterActivated() override { return events.CharacterActivated; }
    base::Signal<protocol::CharacterReleased>& CharacterReleased() override { return events.CharacterReleased; }
    base::Signal<ports::ZeltoRejection>& RequestRejected() override { return events.RequestRejected; }
    base::Signal<std::string>& ConnectionFailed() override { return events.ConnectionFailed; }
    base::Signal<>& WorldReset() override { return events.WorldReset; }
    base::Signal<ports::ReplicatedEntityState>& EntityEntered() override { return events.EntityEntered; }
    base::Signal<ports::ReplicatedEntityState, protocol::ChangeMask>& EntityChanged() override {
        return events.EntityChanged;
    }
    base::Signal<std::uint64_t>& EntityLeft() override { return events.EntityLeft; }
    // The port's name for this signal differs from that of the member behind it.
    base::Signal<>& Cleared() override { return events.EntitiesCleared; }
    base::Signal<ports::AuthoritativeRelocation>& AuthoritativeRelocated() override {
        return events.AuthoritativeRelocated;
    }
    base::Signal<protocol::MovementAccepted>& MovementAccepted() override { return events.MovementAccepted; }
    base::Signal<protocol::OwnerMovementCommitted>& OwnerMovementCommitted() override {
        return events.OwnerMovementCommitted;
    }
    base::Signal<protocol::InventoryPage>& InventoryReceived() override { return events.InventoryReceived; }
    base::Signal<protocol::InventoryChanged>& InventoryChanged() override { return events.InventoryChanged; }
    base::Signal<protocol::DeveloperTeleportAccepted>& DeveloperTeleportAccepted() override {
        return events.DeveloperTeleportAccepted;
    }
    base::Signal<protocol::DeveloperConsoleCommandAccepted>& DeveloperConsoleCommandAccepted() override {
        return events.DeveloperConsoleCommandAccepted;
    }

private:
    void RaiseRequestError() const {
        if (!RequestError.empty())
            throw base::InvalidOperation(RequestError);
    }

    /// The request id of a call is its place in `Calls`, counted from 1.
    std::uint64_t Record(std::string_view pattern, const auto&... arguments) {
        // Checked before anything is written, so a refused request leaves no entry and uses up no
        // id.
        RaiseRequestError();
        Calls.push_back(base::Format(pattern, arguments...));
        // The first recorded request gets 1. Requests without a result count as well, so a
        // teleport after two of them gets 3; clearing the list starts the numbering again.
        return Calls.size();
    }

    // The one set of signals behind all six ports. Subscribers through different interfaces
    // therefore hear the same events.
    ports::SessionEvents events;
};

}  // namespace quarne::tests
