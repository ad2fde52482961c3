/*
 * Pins the datagram header byte by byte: its layout, the order in which broken fields are reported
 * and the size limits. Encoded headers are compared with literal bytes, then decoded or damaged to
 * see what the decoder says.
 */
#include "protocol/datagram_codec.hpp"

#include "protocol/hex.hpp"
#include "support/error_of.hpp"

#include <gtest/gtest.h>

namespace quarne::protocol {
namespace {

using tests::Hex;

std::string DecodeError(const base::Bytes& datagram) {
    return tests::ErrorOf<WireProtocolException>([&] { DatagramCodec::DecodeHeader(datagram); });
}

TEST(DatagramHeader, KeepsEveryFieldAtItsOffset) {
    // The values differ from field to field, so two fields swapped in the codec would show up in
    // the bytes.
    const TransportMeta meta{0xFF, DeliveryClass::ReliableOrdered, TransportChannel::Background, 0x11, 0x22, 0x33, 0x44,
                             0x55};
    const auto expected = Hex("5A454C54 0013 01 FF 0384 03 06 0000000000000011 00000022 00000033 00000044"
                              "0000000000000055 0102030405060708 0002 ABCD");

    EXPECT_EQ(DatagramCodec::EncodeWithTransport(MessageKind::Ping, meta, 0x0102030405060708, Hex("ABCD")), expected);

    const auto [header, payload] = DatagramCodec::DecodeHeader(expected);
    EXPECT_EQ(header, (DatagramHeader{MessageKind::Ping, meta, 0x0102030405060708, 2}));
    // The payload points into the datagram and is no copy, so the datagram must outlive it.
    EXPECT_EQ(payload.data(), expected.data() + DatagramHeaderBytes);
    EXPECT_EQ(payload.size(), 2U);
}

TEST(DatagramHeader, ReportsTheFirstBrokenField) {
    // The damage accumulates, from the last field to the first. Every row must therefore hide the
    // errors of the rows before it, which proves that fields are checked front to back.
    const struct {
        std::size_t Offset;
        std::uint8_t Byte;
        const char* Error;
    } lastToFirst[] = {
        {49, 1, "Payload length does not match ZELT header."},
        {11, 7, "Unknown transport channel 7."},
        {10, 5, "Unknown delivery class 5."},
        {9, 13, "Unknown message kind 13."},
        {6, 2, "Unsupported transport version 2."},
        {5, 20, "Unsupported protocol version 20."},
        {3, 'X', "Invalid ZELT magic."},
    };
    auto datagram = DatagramCodec::Encode(MessageKind::TransportAck, 0, {});
    EXPECT_EQ(DecodeError(datagram), "(no error)");
    for (const auto& corruption : lastToFirst) {
        datagram[corruption.Offset] = corruption.Byte;
        EXPECT_EQ(DecodeError(datagram), corruption.Error);
    }
}

TEST(DatagramHeader, HoldsTheBudgetToTheByte) {
    // The header takes 50 bytes, so 1150 bytes of payload make exactly 1200, the largest datagram
    // allowed.
    EXPECT_EQ(DecodeError(DatagramCodec::Encode(MessageKind::Pong, 1, base::Bytes(1150))), "(no error)");
    EXPECT_EQ(tests::ErrorOf([] { DatagramCodec::Encode(MessageKind::Pong, 1, base::Bytes(1151)); }),
              "Datagram exceeds protocol budget.");
    // These bytes are all zero and have no valid magic either, so the length must be checked
    // first.
    EXPECT_EQ(DecodeError(base::Bytes(1201)), "Datagram exceeds protocol budget.");
    EXPECT_EQ(DecodeError(base::Bytes(49)), "Datagram is shorter than ZELT header.");
}

}  // namespace
}  // namespace quarne::protocol
