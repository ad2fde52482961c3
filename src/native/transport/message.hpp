#pragma once

#include "native/transport/sequence.hpp"
#include "protocol/datagram_codec.hpp"
#include "protocol/payload_codec.hpp"

#include <optional>

namespace quarne::native {

using protocol::DeliveryClass;
using protocol::MessageKind;
using protocol::TransportChannel;

enum class Priority : std::uint8_t { Critical, Reliable, Realtime, Background };

constexpr bool IsReliable(DeliveryClass delivery) {
    return delivery == DeliveryClass::ReliableUnordered || delivery == DeliveryClass::ReliableOrdered;
}

/// How a message is to travel.
struct Route {
    DeliveryClass Delivery = DeliveryClass::Unreliable;
    TransportChannel Channel = TransportChannel::TransportControl;
    Priority Urgency = Priority::Realtime;
    std::uint64_t CoalesceKey = 0;
};

/// A message on its way out.
struct Message {
    MessageKind Kind = MessageKind::TransportAck;
    Route Via;
    std::uint64_t RequestId = 0;
    base::Bytes Payload;
    Sequence ChannelSeq = 0;  ///< Given by the connection.
};

template <class Record>
Message MessageOf(const Record& record, const Route& route, std::uint64_t requestId = 0) {
    return {Record::Kind, route, requestId, protocol::PayloadCodec::Encode(record)};
}

template <class Record>
std::optional<Record> TryDecode(base::ByteSpan payload) {
    try {
        return protocol::PayloadCodec::Decode<Record>(payload);
    } catch (const protocol::WireProtocolException&) {
        return std::nullopt;
    }
}

/// A message that has come in.
struct Arrival {
    protocol::DatagramHeader Header;
    base::Bytes Datagram;

    base::ByteSpan Payload() const { return base::ByteSpan(Datagram).subspan(protocol::DatagramHeaderBytes); }
};

/// Each pair of delivery class and channel is a stream with a count of its own.
using StreamId = std::pair<DeliveryClass, TransportChannel>;

}  // namespace quarne::native
