#pragma once

#include "base/bytes.hpp"
#include "protocol/message_kind.hpp"
#include "protocol/protocol_constants.hpp"
#include "protocol/wire_protocol_exception.hpp"

namespace quarne::protocol {

enum class DeliveryClass : std::uint8_t {
    Unreliable,
    UnreliableSequenced,
    ReliableUnordered,
    ReliableOrdered,
    RecoveryManaged,
};

enum class TransportChannel : std::uint8_t {
    TransportControl,
    SessionControl,
    GameplayOperations,
    RealtimeInput,
    ReplicationReplaceable,
    ReplicationProtected,
    Background,
};

/// The header fields that belong to the transport.
struct TransportMeta {
    std::uint8_t Flags = 0;
    protocol::DeliveryClass DeliveryClass = protocol::DeliveryClass::Unreliable;
    TransportChannel Channel = TransportChannel::TransportControl;
    std::uint64_t SessionEpoch = 0;
    std::uint32_t PacketSeq = 0;
    std::uint32_t ChannelSeq = 0;
    std::uint32_t AckSeq = 0;
    std::uint64_t AckBits = 0;

    /// For a datagram outside any connection: every field is zero.
    static constexpr TransportMeta Bootstrap() { return {}; }
    bool operator==(const TransportMeta&) const = default;
};

struct DatagramHeader {
    MessageKind Kind = MessageKind::TransportAck;
    TransportMeta Transport;
    /// In a response, the request that it answers; in a replication frame, the batch.
    std::uint64_t RequestId = 0;
    std::uint16_t PayloadLength = 0;

    bool operator==(const DatagramHeader&) const = default;
};

struct DecodedDatagram {
    DatagramHeader Header;
    /// A view into the bytes that were decoded.
    base::ByteSpan Payload;
};

/// Every failure is a `WireProtocolException`.
namespace DatagramCodec {

DecodedDatagram DecodeHeader(base::ByteSpan datagram);

base::Bytes EncodeWithTransport(MessageKind kind, const TransportMeta& transport, std::uint64_t requestId,
                                base::ByteSpan payload);
base::Bytes Encode(MessageKind kind, std::uint64_t requestId, base::ByteSpan payload);

}  // namespace DatagramCodec

}  // namespace quarne::protocol
