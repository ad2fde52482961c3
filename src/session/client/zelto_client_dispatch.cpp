/*
 * Takes datagrams from the transport, decodes them by message kind and turns them into session
 * state and events. `Pump` feeds `Dispatch`, which hands replies that change the client to their
 * own handlers and merely relays the rest. Handlers update the stored state first and raise their
 * event last, so a subscriber sees the new state. Replication frames go through the assembler
 * instead, and a loss that it notes leads to a resync request.
 */
#include "session/client/zelto_client.hpp"

#include "base/format.hpp"
#include "protocol/payload_codec.hpp"
#include "protocol/replication_codec.hpp"
#include "session/native/native_udp_transport.hpp"

namespace quarne::session {
namespace {

using ports::ZeltoClientState;
using ports::ZeltoResponse;
using protocol::MessageKind;

// The request id comes from the header, so a subscriber can match the reply to its request.
template <class Record>
ZeltoResponse<Record> Decode(const protocol::DecodedDatagram& datagram) {
    return {datagram.Header.RequestId, protocol::PayloadCodec::Decode<Record>(datagram.Payload)};
}

/// A reply that changes nothing in the client is only read when someone listens.
template <class Record>
void Relay(const protocol::DecodedDatagram& datagram, const ZeltoClientEvents::Reply<Record>& event) {
    if (event.HasSubscribers())
        event.Raise(Decode<Record>(datagram));
}

/// This client has no dialogues, quests or vendors, so it expects no refusals of them.
bool IsExpectedRefusal(MessageKind kind) {
    // The three excluded kinds are refusals too, but `Dispatch` treats them as unexpected
    // messages.
    return protocol::IsRefusal(kind) && kind != MessageKind::DialogueChoiceRejected &&
           kind != MessageKind::QuestClaimRejected && kind != MessageKind::VendorTransactionRejected;
}

// Gives the stage that the client is left in when a step is refused: a refused zone leaves it
// authenticated, a refused release leaves the character active. Other refusals, such as one for
// the inventory, give nothing and so change no state.
std::optional<ZeltoClientState> StateAfterRefusal(MessageKind kind) {
    switch (kind) {
    case MessageKind::AuthRejected: return ZeltoClientState::EndpointConnected;
    case MessageKind::ZoneRejected: return ZeltoClientState::Authenticated;
    case MessageKind::CharacterRejected: return ZeltoClientState::ZoneConnected;
    case MessageKind::CharacterReleaseRejected: return ZeltoClientState::CharacterActive;
    default: return std::nullopt;
    }
}

}  // namespace

std::uint64_t FingerprintDatagram(base::ByteSpan datagram) {
    // Each byte is mixed in by XOR before the multiplication, whose overflow wraps modulo 2^64. An
    // empty datagram gives the offset basis itself.
    constexpr std::uint64_t OffsetBasis = 0xCBF29CE484222325;
    constexpr std::uint64_t Prime = 0x100000001B3;
    std::uint64_t hash = OffsetBasis;
    for (const auto byte : datagram)
        hash = (hash ^ byte) * Prime;
    return hash;
}

int ZeltoClient::Pump(int maxDatagrams, double now) {
    RequireAlive();
    if (maxDatagrams <= 0)
        throw base::ArgumentOutOfRange("maxDatagrams");
    // Pruning comes before the recovery call, so a loss that it finds is reported in the same pump
    // even when no datagram is waiting.
    assembler.Prune(now);
    SendPendingReplicationRecovery();

    int handled = 0;
    for (; handled < maxDatagrams; ++handled) {
        const auto length = link.Datagrams().TryReceive(receiveBuffer);
        if (!length)
            break;
        // A fault is reported and the loop goes on, so one bad datagram does not hold up those
        // behind it. It still counts as handled: three waiting datagrams with one malformed give
        // 3.
        if (const auto fault = TryDispatchReceived(*length, now))
            ProtocolFaulted.Raise(*fault);
        SendPendingReplicationRecovery();
    }
    return handled;
}

/// An error of any other type is no fault of the datagram, and leaves the pump.
std::optional<ZeltoProtocolFault> ZeltoClient::TryDispatchReceived(std::size_t length, double now) {
    try {
        // The transport reports the length of the whole datagram, which may exceed the buffer, and
        // `first` must not be asked for more than the span holds.
        if (length > receiveBuffer.size())
            throw base::ArgumentOutOfRange("length");
        // Subscribers run inside this call, so an error of a type caught below becomes a protocol
        // fault even when a subscriber raised it.
        Dispatch(base::ByteSpan(receiveBuffer).first(length), now);
        return std::nullopt;
    } catch (const protocol::WireProtocolException& error) {
        return ZeltoProtocolFault(error);
    } catch (const base::InvalidArgument& error) {
        return ZeltoProtocolFault(error);
    } catch (const base::InvalidOperation& error) {
        return ZeltoProtocolFault(error);
    }
}

void ZeltoClient::Dispatch(base::ByteSpan datagram, double now) {
    RequireAlive();
    const auto message = protocol::DatagramCodec::DecodeHeader(datagram);
    const auto kind = message.Header.Kind;
    switch (kind) {
    // The frame is passed on whole because its own codec decodes it and the fingerprint covers all
    // its bytes.
    case MessageKind::ReplicationFrame: return OnReplicationFrame(datagram, now);
    // The payload is decoded before the handler is entered, so a payload that fails to decode
    // leaves the session unchanged.
    case MessageKind::AuthGranted: return OnAuthGranted(Decode<protocol::AuthGranted>(message));
    case MessageKind::ZoneAccepted: return OnZoneAccepted(Decode<protocol::ZoneAccepted>(message));
    case MessageKind::CharacterActivated: return OnCharacterActivated(Decode<protocol::CharacterActivated>(message));
    case MessageKind::CharacterReleased: return OnCharacterReleased(Decode<protocol::CharacterReleased>(message));
    case MessageKind::InventoryPage: return OnInventoryPage(Decode<protocol::InventoryPage>(message));
    case MessageKind::InventoryChanged: return OnInventoryChanged(Decode<protocol::InventoryChanged>(message));
    case MessageKind::OwnerMovementCommitted:
        return OnMovementCommitted(Decode<protocol::OwnerMovementCommitted>(message));
    case MessageKind::AuthRegistered: return Relay(message, AuthRegisteredReceived);
    case MessageKind::ZoneHeartbeatAck: return Relay(message, HeartbeatAcknowledged);
    case MessageKind::GatherAccepted: return Relay(message, GatherAcceptedReceived);
    case MessageKind::MovementAccepted: return Relay(message, MovementAcceptedReceived);
    case MessageKind::CharacterListResult: return Relay(message, CharacterListReceived);
    case MessageKind::CharacterCreated: return Relay(message, CharacterCreatedReceived);
    case MessageKind::DeveloperTeleportAccepted: return Relay(message, DeveloperTeleportAcceptedReceived);
    case MessageKind::DeveloperConsoleCommandAccepted: return Relay(message, DeveloperConsoleCommandAcceptedReceived);
    case MessageKind::Pong: return Relay(message, PongReceived);
    default:
        if (!IsExpectedRefusal(kind))
            throw protocol::WireProtocolException(base::Format("Unexpected server message kind {0}.", kind));
        return OnRefusal(message);
    }
}

void ZeltoClient::SendPendingReplicationRecovery() {
    // The reason is taken before the check, so one noted without an active character is discarded.
    // Activation clears the assembler anyway.
    const auto reason = assembler.TryTakeResyncReason();
    if (reason && zone && character)
        RequestReplicationResync(*reason);
}

void ZeltoClient::OnAuthGranted(const ZeltoResponse<protocol::AuthGranted>& reply) {
    // With 7 awaited, a reply to 6 is ignored; with nothing awaited, every grant is.
    if (awaitedGrant != reply.RequestId)
        return;
    // This must come before the grant is stored, since it clears `auth`. It also ends the wait, so
    // a repeated grant is ignored.
    ForgetSession();
    auth = reply.Value;
    managedState = ZeltoClientState::Authenticated;
    AuthGrantedReceived.Raise(reply);
}

void ZeltoClient::OnZoneAccepted(const ZeltoResponse<protocol::ZoneAccepted>& reply) {
    // Both the request id and the nonce must match, so an acceptance of an earlier attempt cannot
    // replace the current zone.
    if (awaitedAcceptance != ZoneRequest{reply.RequestId, reply.Value.ClientNonce})
        return;
    awaitedAcceptance.reset();
    zone = reply.Value;
    // The character and the partial batches belonged to the previous zone.
    character.reset();
    assembler.Clear();
    managedState = ZeltoClientState::ZoneConnected;
    ZoneAcceptedReceived.Raise(reply);
}

void ZeltoClient::OnCharacterActivated(const ZeltoResponse<protocol::CharacterActivated>& reply) {
    character = reply.Value;
    assembler.Clear();
    // The mirror is emptied before the event, so a subscriber that asks for the inventory does not
    // get the previous character's items.
    ClearInventory();
    managedState = ZeltoClientState::CharacterActive;
    CharacterActivatedReceived.Raise(reply);
}

void ZeltoClient::OnCharacterReleased(const ZeltoResponse<protocol::CharacterReleased>& reply) {
    // A release that names another character leaves the stored one in place.
    if (character && character->CharacterId == reply.Value.CharacterId)
        character.reset();
    ClearInventory();
    assembler.Clear();
    managedState = zone ? ZeltoClientState::ZoneConnected : ZeltoClientState::Authenticated;
    CharacterReleasedReceived.Raise(reply);
}

void ZeltoClient::OnInventoryPage(const ZeltoResponse<protocol::InventoryPage>& reply) {
    // The mirror is updated first, so a subscriber that reads the inventory finds this page in it.
    if (auto* mirror = link.Inventory())
        mirror->ApplyInventoryPage(reply.Value);
    InventoryPageReceived.Raise(reply);
}

void ZeltoClient::OnInventoryChanged(const ZeltoResponse<protocol::InventoryChanged>& reply) {
    if (auto* mirror = link.Inventory())
        mirror->NoteInventoryChanged(reply.Value);
    InventoryChangedReceived.Raise(reply);
}

void ZeltoClient::OnMovementCommitted(const ZeltoResponse<protocol::OwnerMovementCommitted>& reply) {
    // The reply names a character while the native transport works by entity, so the entity id
    // comes from the stored activation. A commit for another character skips the transport but is
    // still raised as an event.
    if (link.Native() && character && character->CharacterId == reply.Value.CharacterId)
        link.Native()->CommitLocalMovement(character->EntityId, reply.Value);
    OwnerMovementCommittedReceived.Raise(reply);
}

void ZeltoClient::OnRefusal(const protocol::DecodedDatagram& datagram) {
    const auto [requestId, refusal] = Decode<protocol::Rejected>(datagram);
    const auto kind = datagram.Header.Kind;
    managedState = StateAfterRefusal(kind).value_or(managedState);
    // Only a refusal of the awaited request ends the sign-in; one that answers an older request
    // leaves the wait in place.
    if (awaitedGrant == requestId || (awaitedAcceptance && awaitedAcceptance->RequestId == requestId))
        AbandonSignIn();
    if (kind == MessageKind::InventoryRejected && link.Native())
        link.Native()->NoteInventoryRejected(requestId);
    RequestRejected.Raise({kind, requestId, refusal.Code});
}

void ZeltoClient::OnReplicationFrame(base::ByteSpan datagram, double now) {
    try {
        AssembleFrame(datagram, now);
    } catch (...) {
        SendPendingReplicationRecovery();  // The assembler notes a reason before it refuses a frame.
        throw;
    }
    SendPendingReplicationRecovery();
}

void ZeltoClient::AssembleFrame(base::ByteSpan datagram, double now) {
    auto frame = protocol::ReplicationCodec::Decode(datagram);
    // Frames from another replication epoch are ignored without a fault, as are those that arrive
    // before a zone is accepted.
    if (!zone || frame.ReplicationEpoch != zone->ReplicationEpoch)
        return;
    // Raised before the assembler takes the frame, because the frame is moved away there.
    // Subscribers therefore also see frames that the assembler goes on to refuse.
    ReplicationFrameReceived.Raise(frame);
    if (const auto batch = assembler.TryAdd(std::move(frame), datagram.size(), FingerprintDatagram(datagram), now))
        ReplicationBatchReceived.Raise(*batch);
}

}  // namespace quarne::session
