/*
 * Converts between a datagram and its header with payload. Decoding throws `WireProtocolException`
 * at the first field that does not fit, and encoding refuses what exceeds the size budget. The
 * magic, versions, flags and enums are listed separately in the two directions and must keep the
 * same order, while the remaining numbers share `DescribeNumbers`.
 */
#include "protocol/datagram_codec.hpp"

#include "base/format.hpp"
#include "protocol/wire_reader.hpp"
#include "protocol/wire_writer.hpp"

namespace quarne::protocol::DatagramCodec {
namespace {

// A datagram of exactly `MaxDatagramBytes` still passes. The size includes the header.
void RequireWithinBudget(std::size_t datagramBytes) {
    if (datagramBytes > MaxDatagramBytes)
        throw WireProtocolException("Datagram exceeds protocol budget.");
}

template <std::integral T>
void RequireVersion(WireReader& reader, T expected, std::string_view what) {
    const auto version = reader.Read<T>(what);
    if (version != expected)
        throw WireProtocolException(base::Format("Unsupported {0} {1}.", what, version));
}

template <base::Enum E>
E ReadKnown(WireReader& reader, std::string_view what) {
    // Read as a plain number first, so that an undefined value is refused before it reaches the
    // header, and the message can show it.
    const auto number = reader.Read<std::underlying_type_t<E>>(what);
    if (!base::IsDefined(static_cast<E>(number)))
        throw WireProtocolException(base::Format("Unknown {0} {1}.", what, number));
    return static_cast<E>(number);
}

/// The fields after the channel, which may hold any value.
void DescribeNumbers(auto& header, auto& wire) {
    // `wire` is the reader or the writer, so the same calls fill the header or send it. Their
    // order is the order on the wire: moving one changes the format in both directions.
    wire.Number(header.Transport.SessionEpoch, "SessionEpoch");
    wire.Number(header.Transport.PacketSeq, "PacketSeq");
    wire.Number(header.Transport.ChannelSeq, "ChannelSeq");
    wire.Number(header.Transport.AckSeq, "AckSeq");
    wire.Number(header.Transport.AckBits, "AckBits");
    wire.Number(header.RequestId, "RequestId");
    wire.Number(header.PayloadLength, "PayloadLength");
}

}  // namespace

DecodedDatagram DecodeHeader(base::ByteSpan datagram) {
    if (datagram.size() < DatagramHeaderBytes)
        throw WireProtocolException("Datagram is shorter than ZELT header.");
    RequireWithinBudget(datagram.size());

    WireReader reader(datagram);
    if (base::AsText(reader.Take(DatagramMagic.size(), "magic")) != DatagramMagic)
        throw WireProtocolException("Invalid ZELT magic.");
    // The versions are checked before the fields behind them are interpreted, and must match
    // exactly; an older one is refused like a newer one.
    RequireVersion(reader, ProtocolVersion, "protocol version");
    RequireVersion(reader, TransportVersion, "transport version");

    DatagramHeader header;
    reader.Number(header.Transport.Flags, "Flags");
    header.Kind = ReadKnown<MessageKind>(reader, "message kind");
    header.Transport.DeliveryClass = ReadKnown<DeliveryClass>(reader, "delivery class");
    header.Transport.Channel = ReadKnown<TransportChannel>(reader, "transport channel");
    DescribeNumbers(header, reader);
    // What remains after the header is the payload, and its length must agree exactly. If 10 bytes
    // remain, a stated 9 or 11 is refused; an empty payload needs 0.
    if (header.PayloadLength != reader.Remaining())
        throw WireProtocolException("Payload length does not match ZELT header.");
    return {header, datagram.subspan(DatagramHeaderBytes)};
}

base::Bytes EncodeWithTransport(MessageKind kind, const TransportMeta& transport, std::uint64_t requestId,
                                base::ByteSpan payload) {
    // Has to precede the cast to 16 bits in the next statement, which would silently cut a larger
    // size: 65537 would become 1.
    RequireWithinBudget(DatagramHeaderBytes + payload.size());
    const DatagramHeader header{kind, transport, requestId, static_cast<std::uint16_t>(payload.size())};

    WireWriter writer(DatagramHeaderBytes + payload.size());
    writer.Append(base::AsBytes(DatagramMagic));
    writer.Number(ProtocolVersion);
    writer.Number(TransportVersion);
    writer.Number(transport.Flags);
    writer.Choice(kind);
    writer.Choice(transport.DeliveryClass);
    writer.Choice(transport.Channel);
    DescribeNumbers(header, writer);
    writer.Append(payload);
    return std::move(writer).ToArray();
}

// For callers without transport state of their own: the flags, delivery class, channel and
// sequence fields come from `TransportMeta::Bootstrap()`.
base::Bytes Encode(MessageKind kind, std::uint64_t requestId, base::ByteSpan payload) {
    return EncodeWithTransport(kind, TransportMeta::Bootstrap(), requestId, payload);
}

}  // namespace quarne::protocol::DatagramCodec
