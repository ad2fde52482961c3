/*
 * Drives one `ClientLink` with traffic drawn from the fuzzer's bytes and aborts when an
 * expectation fails. Each round moves the clock on, perhaps queues a message, hands the link one
 * datagram, flushes it and takes some of what is waiting. The helpers spend the same bytes on
 * building messages and datagrams, so the input decides both the traffic and its timing.
 */
#include "native/transport/client_link.hpp"
#include "protocol/records/zone.hpp"

#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <utility>

using namespace quarne;
using namespace quarne::native;

namespace {

constexpr MessageKind Kinds[] = {MessageKind::TransportAck, MessageKind::AuthGranted,     MessageKind::AuthLogin,
                                 MessageKind::ZoneConnect,  MessageKind::ZoneAccepted,    MessageKind::ZoneRejected,
                                 MessageKind::Ping,         MessageKind::ReplicationFrame};

/// Mostly small, so that numbers meet each other; sometimes just short of the wrap.
template <class T>
T Number(FuzzedDataProvider& input) {
    // A negative draw wraps in the cast: -4 becomes 2^64 - 4 as a 64-bit number. For 15 byte
    // values in 256 the draw is shifted as well, so 3 becomes 805306368.
    return static_cast<T>(input.ConsumeIntegralInRange<int>(-4, 12)
                          << (input.ConsumeIntegral<std::uint8_t>() > 240 ? 28 : 0));
}

Message AnyMessage(FuzzedDataProvider& input) {
    // Braced lists are evaluated left to right, which fixes the order in which the input is spent
    // and keeps the meaning of a saved input.
    Message message{input.PickValueInArray(Kinds),
                    {static_cast<DeliveryClass>(input.ConsumeIntegralInRange(0, 4)),
                     static_cast<TransportChannel>(input.ConsumeIntegralInRange(0, 1)),
                     static_cast<Priority>(input.ConsumeIntegralInRange(0, 3)), Number<std::uint64_t>(input)},
                    Number<std::uint64_t>(input)};
    // Other kinds keep an empty payload.
    if (message.Kind == MessageKind::ZoneAccepted)
        message.Payload =
            protocol::PayloadCodec::Encode(protocol::ZoneAccepted{.TransportEpoch = Number<std::uint64_t>(input)});
    return message;
}

/// Chance alone would seldom spell a header, so most datagrams are framed properly around wild numbers.
base::Bytes AnyDatagram(FuzzedDataProvider& input) {
    // These are the raw bytes; fewer come back than asked for when the input runs short.
    if (input.ConsumeIntegral<std::uint8_t>() > 240)
        return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 1'300));
    const auto message = AnyMessage(input);
    const protocol::TransportMeta transport{0,
                                            message.Via.Delivery,
                                            message.Via.Channel,
                                            input.ConsumeIntegralInRange<std::uint64_t>(0, 1),
                                            Number<Sequence>(input),
                                            Number<Sequence>(input),
                                            Number<Sequence>(input),
                                            Number<std::uint64_t>(input)};
    return protocol::DatagramCodec::EncodeWithTransport(message.Kind, transport, message.RequestId, message.Payload);
}

void Expect(bool condition) {
    // Unlike `assert`, this also holds in builds that define NDEBUG.
    if (!condition)
        std::abort();
}

}  // namespace

/// Whatever a peer sends, nothing of another epoch and no acknowledgement reaches the caller, ordered messages come
/// in order, and the link's thread never has cause to spin.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // With room for 8 messages out and 4 in, a short input can already fill a queue.
    ClientLink link({.TxCapacity = 8, .RxCapacity = 4, .WorkerSleepMicros = 1'000, .TxBurst = 2});
    std::map<TransportChannel, Sequence> lastOrdered;
    Time now{1};
    while (input.remaining_bytes() > 0) {
        now += std::chrono::milliseconds(input.ConsumeIntegralInRange(0, 1'000));
        if (input.ConsumeBool())
            link.Queue(AnyMessage(input), now);

        // Read before `Receive`, which may itself change the epoch or the count.
        const auto epoch = link.State().SessionEpoch;
        const auto accepted = link.Statistics().RxEnqueued;
        const auto datagram = AnyDatagram(input);
        link.Receive(datagram, now);
        if (link.Statistics().RxEnqueued != accepted)
            Expect(protocol::DatagramCodec::DecodeHeader(datagram).Header.Transport.SessionEpoch == epoch);

        // The result is dropped; an exception from decoding the link's own output would end the
        // run.
        for (const auto& sent : link.Flush(now))
            protocol::DatagramCodec::DecodeHeader(sent);
        Expect(link.NextDeadline() > now);

        // A false draw leaves messages queued for the next round. Spent input draws false, so this
        // loop ends too.
        while (link.NextSize() != 0 && input.ConsumeBool()) {
            const auto [kind, transport, requestId, length] = link.Take().Header;
            Expect(kind != MessageKind::TransportAck);
            // The map starts each channel at 0, so 3 then 5 passes, while a second 5 fails because
            // 5 < 5 is false.
            if (transport.DeliveryClass == DeliveryClass::ReliableOrdered && transport.ChannelSeq != 0)
                Expect(std::exchange(lastOrdered[transport.Channel], transport.ChannelSeq) < transport.ChannelSeq);
        }
    }
    return 0;
}
