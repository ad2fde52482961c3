#include "session/client/zelto_client.hpp"

#include "base/text.hpp"
#include "protocol/payload_codec.hpp"
#include "session/client/endpoint.hpp"
#include "session/native/native_udp_transport.hpp"
#include "session/units.hpp"

namespace quarne::session {

using ports::ZeltoClientState;

template <class Request>
std::uint64_t ZeltoClient::Send(const Request& request) {
    return link.Send(Request::Kind, protocol::PayloadCodec::Encode(request), zone ? zone->TransportEpoch : 0);
}

template <class Request>
std::uint64_t ZeltoClient::SendCredentials(std::string_view accountName, std::string_view password) {
    if (base::IsBlank(accountName))
        throw base::InvalidArgument("accountName", "Account name is required.");
    if (password.empty())
        throw base::InvalidArgument("password", "Password is required.");
    awaitedGrant = Send(Request{std::string(accountName), std::string(password)});
    managedState = ZeltoClientState::Authenticating;
    return *awaitedGrant;
}

std::uint64_t ZeltoClient::Login(std::string_view accountName, std::string_view password) {
    RequireConnected("Connect to an auth endpoint before login.");
    return SendCredentials<protocol::AuthLoginRequest>(accountName, password);
}

std::uint64_t ZeltoClient::Register(std::string_view accountName, std::string_view password) {
    RequireConnected("Connect to an auth endpoint before registration.");
    return SendCredentials<protocol::AuthRegisterRequest>(accountName, password);
}

std::uint64_t ZeltoClient::JoinZone(std::uint64_t clientNonce) {
    RequireAlive();
    if (!auth)
        throw base::InvalidOperation("AuthGranted has not been received.");
    link.Connect(FormatEndpoint(auth->Zone));
    awaitedAcceptance = {Send(protocol::ZoneConnectRequest{auth->AdmissionTicket, clientNonce}), clientNonce};
    managedState = ZeltoClientState::ZoneConnecting;
    return awaitedAcceptance->RequestId;
}

std::uint64_t ZeltoClient::ListCharacters() {
    return Send(protocol::CharacterListRequest{RequireZone()});
}

std::uint64_t ZeltoClient::CreateCharacter(std::string_view name, std::uint16_t raceId, std::uint16_t classId,
                                           const protocol::CharacterAppearance& appearance,
                                           const std::optional<base::Uuid>& operationId) {
    const auto session = RequireZone();
    if (base::IsBlank(name))
        throw base::InvalidArgument("name", "Character name is required.");
    return Send(protocol::CharacterCreateRequest{session, operationId ? *operationId : base::Uuid::Random(),
                                                 std::string(name), raceId, classId, appearance});
}

std::uint64_t ZeltoClient::SelectCharacter(std::uint64_t characterId) {
    const auto requestId = Send(protocol::CharacterSelectRequest{RequireZone(), characterId});
    managedState = ZeltoClientState::CharacterActivating;
    return requestId;
}

std::uint64_t ZeltoClient::ReleaseCharacter() {
    const auto [session, self] = RequireCharacter("No active character to release.");
    const auto requestId = Send(protocol::CharacterReleaseRequest{session, self});
    managedState = ZeltoClientState::CharacterReleasing;
    return requestId;
}

std::uint64_t ZeltoClient::Move(std::int8_t forward, std::int8_t strafe, float yawRadians,
                                protocol::MovementModeRequest mode, bool jump) {
    const auto [session, self] = RequireCharacter();
    if (!link.MovementInput())
        throw base::InvalidOperation("Movement prediction requires the native ZELTO transport.");
    const auto input = link.MovementInput()->PrepareLocalMovementInput(forward, strafe, yawRadians, mode, jump);
    return Send(protocol::MovementInputRequest{
        .ZoneSessionId = session,
        .CharacterId = self,
        .ClientTick = input.ClientTick,
        .Sequence = input.Sequence,
        .Forward = input.Forward,
        .Strafe = input.Strafe,
        .YawMilliradians = input.YawMilliradians,
        .RequestedMode = input.Mode,
        .JumpRequested = input.JumpRequested,
        .RedundantSequence = input.RedundantSequence,
        .RedundantClientTick = input.RedundantClientTick,
        .RedundantForward = input.RedundantForward,
        .RedundantStrafe = input.RedundantStrafe,
        .RedundantYawMilliradians = input.RedundantYawMilliradians,
        .RedundantRequestedMode = input.RedundantMode,
        .RedundantJumpRequested = input.RedundantJumpRequested,
    });
}

std::uint64_t ZeltoClient::DeveloperTeleport(float xMeters, float yMeters, float zMeters, float yawRadians) {
    const auto [session, self] = RequireCharacter();
    const auto yaw = QuantizeYawMilliradians(yawRadians);
    return Send(protocol::DeveloperTeleportRequest{session, self, QuantizeMillimeters(xMeters),
                                                   QuantizeMillimeters(yMeters), QuantizeMillimeters(zMeters), yaw});
}

std::uint64_t ZeltoClient::DeveloperConsoleCommand(std::string_view command) {
    const auto [session, self] = RequireCharacter();
    if (base::IsBlank(command))
        throw base::InvalidArgument("command", "Command is required.");
    return Send(protocol::DeveloperConsoleCommandRequest{session, self, std::string(base::Trim(command))});
}

std::uint64_t ZeltoClient::Gather(std::uint64_t nodeId) {
    const auto [session, self] = RequireCharacter();
    return Send(protocol::GatherRequest{session, self, NextNonZero(nextInteractionRequestId), nodeId});
}

std::uint64_t ZeltoClient::GetInventory(std::uint16_t offset) {
    const auto [session, self] = RequireCharacter();
    return Send(protocol::InventoryGetRequest{session, self, offset});
}

std::uint64_t ZeltoClient::MoveInventory(std::uint64_t expectedRevision, std::uint16_t fromSlot, std::uint16_t toSlot,
                                         protocol::InventoryMoveMode mode) {
    const auto [session, self] = RequireCharacter();
    const auto id = Send(protocol::InventoryMoveRequest{session, self, expectedRevision, fromSlot, toSlot, mode});
    NoteInventoryCommand({id, expectedRevision, InventoryCommandKind::Move, fromSlot, toSlot});
    return id;
}

std::uint64_t ZeltoClient::SplitInventory(std::uint64_t expectedRevision, std::uint16_t fromSlot, std::uint16_t toSlot,
                                          std::uint32_t quantity) {
    const auto [session, self] = RequireCharacter();
    if (quantity == 0)
        throw base::ArgumentOutOfRange("quantity");
    const auto id = Send(protocol::InventorySplitRequest{session, self, expectedRevision, fromSlot, toSlot, quantity});
    NoteInventoryCommand({id, expectedRevision, InventoryCommandKind::Split, fromSlot, toSlot, quantity});
    return id;
}

void ZeltoClient::NoteInventoryCommand(const InventoryCommand& command) {
    if (auto* native = link.Native())
        native->NoteInventoryCommand(command);
}

std::uint64_t ZeltoClient::Heartbeat() {
    return Send(protocol::ZoneHeartbeat{RequireZone()});
}

std::uint64_t ZeltoClient::Ping(std::uint64_t nonce) {
    RequireConnected("Connect before sending ping.");
    return Send(protocol::Ping{nonce});
}

std::uint64_t ZeltoClient::SendReplicationDeliveryFeedback() {
    const auto [session, self] = RequireCharacter("No active character for replication feedback.");
    return Send(protocol::ReplicationDeliveryFeedback{session, self, assembler.LastCompletedBatchId(),
                                                      assembler.HighestCompletedBatchTick(),
                                                      assembler.RecentCompletedBitmap()});
}

std::uint64_t ZeltoClient::RequestReplicationResync(protocol::ReplicationResyncReason reason) {
    const auto [session, self] = RequireCharacter("No active character for replication resync.");
    return Send(protocol::ReplicationResyncRequest{session, self, assembler.LastCompletedBatchId(),
                                                   assembler.LastCompletedTick(), reason});
}

}  // namespace quarne::session
