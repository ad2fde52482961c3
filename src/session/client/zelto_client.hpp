#pragma once

#include "protocol/replication_batch_assembler.hpp"
#include "session/client/client_link.hpp"
#include "session/client/zelto_client_events.hpp"
#include "session/native/native_replication_store.hpp"

#include <array>

namespace quarne::session {

/// The 64-bit FNV-1a hash, by which a repeated replication frame is told from a conflicting one.
std::uint64_t FingerprintDatagram(base::ByteSpan datagram);

/// One protocol session: it turns calls into requests and received datagrams into events. It knows nothing of the
/// engine, keeps no deadlines, and serves one thread.
///
/// A request returns the id that its reply will bear. One that is not possible yet raises `InvalidOperation` and sends
/// nothing.
class ZeltoClient : public ZeltoClientEvents {
public:
    /// Over a `NativeUdpTransport`.
    ZeltoClient();
    explicit ZeltoClient(std::unique_ptr<IZeltoDatagramTransport> transport);

    ports::ZeltoClientState State() const;
    const std::optional<protocol::AuthGranted>& Auth() const { return auth; }
    const std::optional<protocol::ZoneAccepted>& Zone() const { return zone; }
    const std::optional<protocol::CharacterActivated>& Character() const { return character; }

    /// Starts afresh with an authentication endpoint, "host:port".
    void Connect(std::string_view endpoint);
    /// A grant or an acceptance that is still on its way will be ignored.
    void AbandonSignIn();
    void Dispose();

    // Requests: zelto_client_requests.cpp.

    std::uint64_t Login(std::string_view accountName, std::string_view password);
    std::uint64_t Register(std::string_view accountName, std::string_view password);
    /// Moves the transport to the zone that the grant named.
    std::uint64_t JoinZone(std::uint64_t clientNonce);
    std::uint64_t ListCharacters();
    std::uint64_t CreateCharacter(std::string_view name, std::uint16_t raceId, std::uint16_t classId,
                                  const protocol::CharacterAppearance& appearance,
                                  const std::optional<base::Uuid>& operationId = std::nullopt);
    std::uint64_t SelectCharacter(std::uint64_t characterId);
    std::uint64_t ReleaseCharacter();
    std::uint64_t Move(std::int8_t forward, std::int8_t strafe, float yawRadians, protocol::MovementModeRequest mode,
                       bool jump);
    std::uint64_t DeveloperTeleport(float xMeters, float yMeters, float zMeters, float yawRadians);
    std::uint64_t DeveloperConsoleCommand(std::string_view command);
    std::uint64_t Gather(std::uint64_t nodeId);
    std::uint64_t GetInventory(std::uint16_t offset);
    std::uint64_t MoveInventory(std::uint64_t expectedRevision, std::uint16_t fromSlot, std::uint16_t toSlot,
                                protocol::InventoryMoveMode mode);
    std::uint64_t SplitInventory(std::uint64_t expectedRevision, std::uint16_t fromSlot, std::uint16_t toSlot,
                                 std::uint32_t quantity);
    std::uint64_t Heartbeat();
    std::uint64_t Ping(std::uint64_t nonce);
    std::uint64_t SendReplicationDeliveryFeedback();
    std::uint64_t RequestReplicationResync(protocol::ReplicationResyncReason reason);

    // Receiving: zelto_client_dispatch.cpp. Times are seconds on a steady clock.

    /// Handles at most that many datagrams and returns how many. One that fails raises `ProtocolFaulted`.
    int Pump(int maxDatagrams, double now);
    void Dispatch(base::ByteSpan datagram, double now);
    /// Asks for a resync when replication was lost since the last call.
    void SendPendingReplicationRecovery();

    // The transport's own services: zelto_client_native.cpp. Over a transport that lacks one they do nothing.

    ports::NativeInventorySnapshot InventoryState() const;
    std::optional<protocol::InventoryItemEntry> TryGetInventoryItem(std::uint16_t slot) const;
    std::vector<protocol::InventoryItemEntry> GetInventoryItems(std::uint16_t offset, std::uint16_t slotCount) const;
    InventoryPendingState GetNativeInventoryPendingState() const;

    void SetLocalMovementEntity(std::uint64_t entityId);
    void RebaseLocalMovement(std::uint64_t entityId, std::uint64_t authoritativeTick, const NativePose& pose);
    std::optional<LocalMovementCorrection>
    TryReconcileLocalMovement(std::uint64_t entityId, const NativePose& presented, std::uint32_t deltaMillis);

    bool HasNativeReplicationRegistry() const { return link.Native() != nullptr; }
    /// Raises `InvalidOperation` over any other transport, since the batch would be lost.
    void ApplyNativeReplicationBatch(const protocol::DecodedReplicationBatch& batch);
    void ClearNativeReplicationState();
    int NativeReplicationEntityCount() const;
    std::optional<ReplicationEntitySnapshot> TryGetNativeReplicationEntity(std::uint64_t entityId) const;
    std::optional<ReplicationSample> TrySampleAdaptiveNativeReplicationRenderTransform(std::uint64_t entityId) const;
    std::size_t
    SampleAdaptiveNativeReplicationRenderTransforms(std::vector<ports::ReplicationRenderTransform>& transforms,
                                                    std::vector<ports::ReplicationInterpolationState>& interpolation);
    std::optional<ports::ReplicationRenderTransform>
    TrySampleNativeReplicationRenderTransform(std::uint64_t entityId, std::uint32_t interpolationDelayMillis) const;

    void ConfigureNativeRevisionGate(const RevisionGate& gate);
    std::optional<ClientEvent> TryPollNativeClientEvent();
    std::optional<ClientEvent> TryPollNativeClientEvent(std::uint64_t eventMask);
    std::optional<LifecycleFailureReason> TryConsumeNetworkLifecycleFailure();
    std::string GetTransportDiagnostics() const;

private:
    struct ZoneRequest {
        std::uint64_t RequestId = 0;
        std::uint64_t Nonce = 0;

        bool operator==(const ZoneRequest&) const = default;
    };

    /// The two ids with which every request of an active character begins.
    struct Actor {
        base::Uuid ZoneSessionId;
        std::uint64_t CharacterId = 0;
    };

    void RequireAlive() const;
    void RequireConnected(const char* error) const;
    base::Uuid RequireZone() const;
    Actor RequireCharacter(const char* error = "No active character.") const;
    void ForgetSession();
    void ClearInventory();

    template <class Request>
    std::uint64_t Send(const Request& request);
    template <class Request>
    std::uint64_t SendCredentials(std::string_view accountName, std::string_view password);
    void NoteInventoryCommand(const InventoryCommand& command);

    std::optional<ZeltoProtocolFault> TryDispatchReceived(std::size_t length, double now);
    void OnAuthGranted(const ports::ZeltoResponse<protocol::AuthGranted>& reply);
    void OnZoneAccepted(const ports::ZeltoResponse<protocol::ZoneAccepted>& reply);
    void OnCharacterActivated(const ports::ZeltoResponse<protocol::CharacterActivated>& reply);
    void OnCharacterReleased(const ports::ZeltoResponse<protocol::CharacterReleased>& reply);
    void OnInventoryPage(const ports::ZeltoResponse<protocol::InventoryPage>& reply);
    void OnInventoryChanged(const ports::ZeltoResponse<protocol::InventoryChanged>& reply);
    void OnMovementCommitted(const ports::ZeltoResponse<protocol::OwnerMovementCommitted>& reply);
    void OnRefusal(const protocol::DecodedDatagram& datagram);
    void OnReplicationFrame(base::ByteSpan datagram, double now);
    void AssembleFrame(base::ByteSpan datagram, double now);

    ClientLink link;
    /// Stands in for the state of a transport that keeps none.
    ports::ZeltoClientState managedState = ports::ZeltoClientState::Created;
    std::optional<protocol::AuthGranted> auth;
    std::optional<protocol::ZoneAccepted> zone;
    std::optional<protocol::CharacterActivated> character;
    /// A grant or an acceptance counts only as the answer to these.
    std::optional<std::uint64_t> awaitedGrant;
    std::optional<ZoneRequest> awaitedAcceptance;
    std::uint64_t nextInteractionRequestId = 1;
    protocol::ReplicationBatchAssembler assembler;
    std::array<std::uint8_t, protocol::MaxDatagramBytes> receiveBuffer{};
    bool disposed = false;
};

}  // namespace quarne::session
