#pragma once

#include "ports/session_records.hpp"
#include "protocol/datagram_codec.hpp"
#include "protocol/records/inventory.hpp"

#include <optional>

/// The roles that a transport can play for the request client. Only the first is required.
namespace quarne::session {

enum class TransportPriority : std::uint8_t { Critical, Reliable, Realtime, Background };

/// How a message travels.
struct OutboundPolicy {
    protocol::DeliveryClass DeliveryClass = protocol::DeliveryClass::Unreliable;
    protocol::TransportChannel Channel = protocol::TransportChannel::TransportControl;
    TransportPriority Priority = TransportPriority::Critical;
    /// A waiting message is replaced by a newer one with the same key; 0 means never.
    std::uint64_t CoalesceKey = 0;

    bool operator==(const OutboundPolicy&) const = default;
};

/// A movement command as it is sent, with an earlier one that makes up for a lost datagram.
struct PreparedMovementInput {
    std::uint64_t ClientTick = 0;
    std::uint64_t Sequence = 0;
    std::int8_t Forward = 0;
    std::int8_t Strafe = 0;
    protocol::MovementModeRequest Mode = protocol::MovementModeRequest::Idle;
    bool JumpRequested = false;
    std::int16_t YawMilliradians = 0;
    std::uint64_t RedundantSequence = 0;
    std::uint64_t RedundantClientTick = 0;
    std::int8_t RedundantForward = 0;
    std::int8_t RedundantStrafe = 0;
    protocol::MovementModeRequest RedundantMode = protocol::MovementModeRequest::Idle;
    bool RedundantJumpRequested = false;
    std::int16_t RedundantYawMilliradians = 0;
};

class IZeltoDatagramTransport {
public:
    virtual ~IZeltoDatagramTransport() = default;

    /// Takes "host:port", with an IPv6 host in square brackets.
    virtual void Connect(std::string_view endpoint) = 0;
    virtual void Send(base::ByteSpan datagram) = 0;
    /// The length of the whole datagram that was copied to `destination`, if one was waiting.
    virtual std::optional<std::size_t> TryReceive(std::span<std::uint8_t> destination) = 0;
    /// Ends the transport before its destructor would.
    virtual void Dispose() {}
};

/// A transport that keeps the session's state, which the client then reports as its own.
class IZeltoSessionStateTransport {
public:
    virtual ~IZeltoSessionStateTransport() = default;

    virtual ports::ZeltoClientState SessionState() const = 0;
};

/// A transport that frames messages itself.
class IZeltoMessageTransport {
public:
    virtual ~IZeltoMessageTransport() = default;

    /// False when its queue refuses the message.
    virtual bool QueueMessage(protocol::MessageKind kind, const OutboundPolicy& policy, std::uint64_t requestId,
                              base::ByteSpan payload) = 0;
};

/// A transport that mirrors the inventory.
class IZeltoInventoryStateTransport {
public:
    virtual ~IZeltoInventoryStateTransport() = default;

    virtual void ClearInventoryState() = 0;
    virtual void ApplyInventoryPage(const protocol::InventoryPage& page) = 0;
    virtual void NoteInventoryChanged(const protocol::InventoryChanged& changed) = 0;
    virtual ports::NativeInventorySnapshot GetInventoryState() const = 0;
    virtual std::optional<protocol::InventoryItemEntry> TryGetInventoryItem(std::uint16_t slot) const = 0;
    virtual std::vector<protocol::InventoryItemEntry> GetInventoryItems(std::uint16_t offset,
                                                                        std::uint16_t slotCount) const = 0;
};

/// A transport that numbers movement commands and remembers them.
class IZeltoMovementInputVerifierTransport {
public:
    virtual ~IZeltoMovementInputVerifierTransport() = default;

    virtual PreparedMovementInput PrepareLocalMovementInput(std::int8_t forward, std::int8_t strafe, float yawRadians,
                                                            protocol::MovementModeRequest mode, bool jump) = 0;
};

}  // namespace quarne::session
