/*
 * Carries messages over datagrams that may be lost, repeated or damaged. Queue numbers reliable
 * messages and stores them, and Flush frames them within a paced burst, with overdue ones first.
 * Receive checks a datagram's session and packet number, applies the acknowledgements it carries,
 * and passes its message through the stream it belongs to. Both directions meet in the packet
 * window: what Receive marks there, Frame reports to the peer in each outgoing datagram.
 */
#include "native/transport/connection.hpp"

#include <utility>

namespace quarne::native {
namespace {

/// The two messages that agree on an epoch cannot carry it, however often they are repeated.
bool IsZoneHandshake(MessageKind kind) {
    return kind == MessageKind::ZoneConnect || kind == MessageKind::ZoneAccepted;
}

std::optional<protocol::DatagramHeader> TryDecodeHeader(base::ByteSpan datagram) {
    try {
        return protocol::DatagramCodec::DecodeHeader(datagram).Header;
    } catch (const protocol::WireProtocolException&) {
        return std::nullopt;
    }
}

}  // namespace

Connection::Connection(const NativeConfig& limits, Sequence firstSequence)
    : config(limits), first(firstSequence), window(firstSequence), nextPacket(firstSequence) {}

bool Connection::Queue(Message message) {
    if (message.Payload.size() > protocol::MaxDatagramPayloadBytes)
        throw protocol::WireProtocolException("Datagram exceeds protocol budget.");
    // Comes before the check for room, so a message that coalesces succeeds even when the queue is
    // full.
    if (queue.TryCoalesce(message)) {
        ++counters.TxEnqueued;
        ++counters.TxCoalesced;
        return true;
    }
    // Messages in flight take up room too: with a capacity of 1,024, 1,000 queued and 24
    // unacknowledged are full. A channel number is taken only after this check, since one spent on
    // a refused message would leave a gap that an ordered stream waits for.
    if (queue.Size() + retransmitter.InFlightCount() >= config.TxCapacity) {
        ++counters.TxQueueFull;
        ++counters.TxDropped;  // Either this message or the one that makes room for it.
        if (!queue.TryEvictBelow(message.Via.Urgency))
            return false;
    }
    // Numbered now, so that a stream keeps its order even when its messages differ in urgency.
    if (IsReliable(message.Via.Delivery))
        message.ChannelSeq = NextChannelSeq(message.Via);
    queue.Push(std::move(message));
    ++counters.TxEnqueued;
    return true;
}

std::vector<Arrival> Connection::Receive(base::ByteSpan datagram, Time now, bool hasRoom) {
    ++counters.DatagramsReceived;
    counters.BytesReceived += datagram.size();
    const auto header = TryDecodeHeader(datagram);
    if (!header || !BelongsToSession(*header)) {
        ++(header ? counters.RxWrongSession : counters.MalformedDatagrams);
        return {};
    }
    if (!IsConsistent(header->Transport)) {
        ++counters.MalformedDatagrams;
        return {};
    }

    const auto& transport = header->Transport;
    // Set before the check for repeats, so even a repeated datagram shows that the peer is alive.
    lastHeardAt = now;
    if (!IsNewPacket(transport))
        return {};
    // Works from the numbers sent so far, and so runs before anything new is framed.
    NoteUnsentClaims({transport.AckSeq, transport.AckBits});
    retransmitter.Acknowledge({transport.AckSeq, transport.AckBits}, now);

    std::vector<Arrival> ready;
    // A bare acknowledgement is marked but creates no debt, or the two ends would answer each
    // other without end. A message that finds no room stays unmarked, so that it isn't
    // acknowledged and can come again.
    if (header->Kind == MessageKind::TransportAck)
        window.Mark(transport.PacketSeq);
    else if (hasRoom)
        Admit({*header, {datagram.begin(), datagram.end()}}, ready);
    else
        ++counters.RxDropped;
    return ready;
}

bool Connection::BelongsToSession(const protocol::DatagramHeader& header) const {
    const auto theirs = header.Transport.SessionEpoch;
    // Epoch 0 is let through for ZoneConnect alone, because that message comes before the two ends
    // share an epoch.
    return theirs == epoch || (theirs == 0 && header.Kind == MessageKind::ZoneConnect);
}

/// Only the numbered delivery classes carry a stream's number: a datagram that says otherwise was damaged on the way.
bool Connection::IsConsistent(const protocol::TransportMeta& transport) {
    const bool numbered = transport.DeliveryClass != DeliveryClass::Unreliable &&
                          transport.DeliveryClass != DeliveryClass::RecoveryManaged;
    return transport.ChannelSeq == 0 || numbered;
}

void Connection::NoteUnsentClaims(const Acknowledgement& acknowledgement) {
    const auto lastSent = Before(nextPacket);
    // If 9 was sent last and the peer claims 12, the lead is 3 and 12 is set aside. Numbers up to
    // 9 have no positive lead and are ordinary acknowledgements.
    const auto claim = [&](Sequence packet) {
        const auto lead = Lead(packet, lastSent);
        // No further: a window takes no number further ahead than that.
        if (packet != 0 && lead > 0 && lead <= Acknowledgement::Reach)
            unsentClaims.insert(packet);
    };
    // A newest number of 0 means that the peer has nothing to acknowledge.
    if (acknowledgement.Newest == 0)
        return;
    claim(acknowledgement.Newest);
    // Bit 0 stands for the number just before the newest, bit 1 for the one before that.
    for (int age = 1; age <= Acknowledgement::Reach; ++age) {
        if ((acknowledgement.Bits >> (age - 1) & 1) != 0)
            claim(acknowledgement.Newest - static_cast<Sequence>(age));
    }
    SkipClaimedNumbers();
}

void Connection::SkipClaimedNumbers() {
    // Skips a whole run: with 10 and 11 claimed, 10 becomes 12. Each claim is erased as it is
    // passed.
    while (unsentClaims.erase(nextPacket) != 0)
        nextPacket = After(nextPacket);
}

bool Connection::IsNewPacket(const protocol::TransportMeta& transport) {
    const auto novelty = window.Classify(transport.PacketSeq);
    if (novelty == PacketWindow::Novelty::Repeated) {
        ++counters.RxDuplicates;
        // The peer has sent it again, so our acknowledgement may have been lost and is owed once
        // more.
        owesAcknowledgement |= IsReliable(transport.DeliveryClass);
    } else if (novelty == PacketWindow::Novelty::TooOld) {
        ++counters.RxTooOld;
    } else if (novelty == PacketWindow::Novelty::FarAhead) {
        // Not acknowledged: a genuine datagram comes again, or is followed by others near it.
        window.NoteFarAhead(transport.PacketSeq);
        ++counters.RxRejected;
    }
    return novelty == PacketWindow::Novelty::New;
}

void Connection::Admit(Arrival arrival, std::vector<Arrival>& ready) {
    using enum InboundStream::Outcome;
    // Copied first, because the arrival is moved into the stream before the numbers are used
    // again.
    const auto transport = arrival.Header.Transport;
    auto& stream = inbound.try_emplace({transport.DeliveryClass, transport.Channel}, first).first->second;
    switch (stream.Take(std::move(arrival), ready)) {
    case Taken: break;
    case Repeated: ++counters.RxDuplicates; break;
    case Outdated: ++counters.RxTooOld; break;
    // Returns before the mark, so the message is not acknowledged. The other outcomes are marked,
    // even a repeated one, or the peer would go on resending what we already have.
    case TooFarAhead: ++counters.RxRejected; return;
    }
    window.Mark(transport.PacketSeq);
    owesAcknowledgement |= IsReliable(transport.DeliveryClass) && transport.PacketSeq != 0;
}

std::vector<base::Bytes> Connection::Flush(Time now) {
    if (now >= burstEndsAt) {
        burstEndsAt = now + Time(config.WorkerSleepMicros);
        // Each level of congestion halves the burst: 32 at level 2 gives 8, and never less than 1.
        // What is left carries over between calls until the burst ends.
        burstLeft = std::max(1U, config.TxBurst >> retransmitter.CongestionLevel());
    }

    std::vector<base::Bytes> datagrams;
    for (; burstLeft > 0; --burstLeft) {
        // A resent message is framed under a new packet number but keeps its channel number, so
        // the other end can still recognise it as a repeat.
        if (const auto* overdue = retransmitter.TryResend(nextPacket, now))
            datagrams.push_back(Frame(*overdue));
        else if (!queue.IsEmpty())
            datagrams.push_back(SendFirstCopy(now));
        else
            break;
    }
    if (burstLeft == 0 && (!queue.IsEmpty() || retransmitter.NextDeadline() <= now))
        ++counters.PacingDeferred;
    // Every datagram carries the acknowledgements, so a bare one is needed only when nothing else
    // goes out. The exchange stands first so that the debt is cleared in both cases. The bare one
    // is not counted against the burst.
    if (std::exchange(owesAcknowledgement, false) && datagrams.empty())
        datagrams.push_back(Frame({.Kind = MessageKind::TransportAck}));
    return datagrams;
}

base::Bytes Connection::SendFirstCopy(Time now) {
    auto message = queue.Pop();
    // Numbered only on leaving, unlike reliable messages, so those dropped or replaced in the
    // queue leave no gaps and the numbers follow the order of sending.
    if (message.Via.Delivery == DeliveryClass::UnreliableSequenced)
        message.ChannelSeq = NextChannelSeq(message.Via);
    // Kept here because Frame moves nextPacket on.
    const auto packet = nextPacket;
    auto datagram = Frame(message);
    retransmitter.NoteSent(std::move(message), packet, now);
    return datagram;
}

base::Bytes Connection::Frame(const Message& message) {
    const auto acknowledgement = window.Summary();
    const protocol::TransportMeta transport{
        .DeliveryClass = message.Via.Delivery,
        .Channel = message.Via.Channel,
        .SessionEpoch = IsZoneHandshake(message.Kind) ? 0 : epoch,
        .PacketSeq = nextPacket,
        .ChannelSeq = message.ChannelSeq,
        .AckSeq = acknowledgement.Newest,
        .AckBits = acknowledgement.Bits,
    };
    auto datagram =
        protocol::DatagramCodec::EncodeWithTransport(message.Kind, transport, message.RequestId, message.Payload);
    nextPacket = After(nextPacket);
    // Leaves nextPacket on an unclaimed number, since Flush passes it to the retransmitter before
    // the next framing.
    SkipClaimedNumbers();
    ++counters.DatagramsSent;
    counters.BytesSent += datagram.size();
    return datagram;
}

Sequence Connection::NextChannelSeq(const Route& route) {
    // A stream's first use starts it at the number that the peer's inbound streams expect.
    auto& next = nextChannelSeq.try_emplace({route.Delivery, route.Channel}, first).first->second;
    return std::exchange(next, After(next));
}

Time Connection::NextDeadline() const {
    // An owed acknowledgement is due at once, even when the burst is spent. Other traffic then
    // waits for the burst to end.
    if (owesAcknowledgement)
        return Time();
    const auto due = queue.IsEmpty() ? retransmitter.NextDeadline() : Time();
    return burstLeft == 0 ? std::max(due, burstEndsAt) : due;
}

void Connection::GiveUp() {
    // Counted before the queue is emptied, or the figure would be lost.
    counters.TxDropped += queue.Size();
    queue = {};
    retransmitter.GiveUp();
}

NativeTransportState Connection::State() const {
    const auto acknowledgement = window.Summary();
    const auto& path = retransmitter.Path();
    return {epoch, acknowledgement.Newest, acknowledgement.Bits, static_cast<std::uint64_t>(path.Smoothed().count()),
            static_cast<std::uint64_t>(path.Timeout().count())};
}

NativeStats Connection::Statistics() const {
    // Works on a copy, so the gauges added below don't pile up in the counters from call to call.
    auto stats = counters;
    retransmitter.Report(stats);
    stats.TxQueueDepth = Gauge(queue.Size());
    for (const auto& [id, stream] : inbound)
        stats.OrderedRxBuffered += Gauge(stream.HeldCount());
    return stats;
}

}  // namespace quarne::native
