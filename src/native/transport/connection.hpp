#pragma once

#include "native/transport/inbound_stream.hpp"
#include "native/transport/packet_window.hpp"
#include "native/transport/retransmitter.hpp"
#include "native/transport/send_queue.hpp"

#include <set>

namespace quarne::native {

inline constexpr NativeConfig DefaultConfig{
    .TxCapacity = 1'024, .RxCapacity = 4'096, .WorkerSleepMicros = 1'000, .TxBurst = 32, .RxBurst = 32};

/// One end of a connection, the same for client and server: numbering, acknowledgement, the delivery classes and
/// pacing. It has no socket, clock or lock; its owner carries the datagrams and tells it the time.
class Connection {
public:
    /// Both ends must agree on `firstSequence`, which only a test of the wrap has reason to change.
    explicit Connection(const NativeConfig& limits = DefaultConfig, Sequence firstSequence = 1);

    /// False when the queue has no room. Raises `WireProtocolException` for a payload that fits no datagram.
    bool Queue(Message message);
    /// Takes one datagram, whatever it holds, and returns the messages that may now be handed on. Without room for
    /// them it only reads the acknowledgements.
    std::vector<Arrival> Receive(base::ByteSpan datagram, Time now, bool hasRoom = true);
    /// The datagrams to send now. Call it after receiving and queueing, and at the next deadline.
    std::vector<base::Bytes> Flush(Time now);
    Time NextDeadline() const;
    /// Drops whatever is waiting to be sent or acknowledged.
    void GiveUp();

    void SetEpoch(std::uint64_t sessionEpoch) { epoch = sessionEpoch; }
    /// When the last sound datagram of this session came.
    Time LastHeardAt() const { return lastHeardAt; }
    bool AllAcknowledged() const { return queue.IsEmpty() && retransmitter.InFlightCount() == 0; }
    NativeTransportState State() const;
    /// Fills in the transport's figures and leaves the others 0.
    NativeStats Statistics() const;

private:
    bool BelongsToSession(const protocol::DatagramHeader& header) const;
    static bool IsConsistent(const protocol::TransportMeta& transport);
    /// The peer says that it has received numbers that were never sent: copies damaged on the way took them. Those
    /// numbers are left out, since the peer would drop the genuine datagrams as repeated and acknowledge what it lost.
    void NoteUnsentClaims(const Acknowledgement& acknowledgement);
    void SkipClaimedNumbers();
    bool IsNewPacket(const protocol::TransportMeta& transport);
    void Admit(Arrival arrival, std::vector<Arrival>& ready);
    base::Bytes SendFirstCopy(Time now);
    base::Bytes Frame(const Message& message);
    Sequence NextChannelSeq(const Route& route);

    NativeConfig config;
    Sequence first;
    std::uint64_t epoch = 0;
    NativeStats counters{};

    PacketWindow window;
    std::map<StreamId, InboundStream> inbound;
    bool owesAcknowledgement = false;
    Time lastHeardAt{};

    SendQueue queue;
    Retransmitter retransmitter;
    Sequence nextPacket;
    std::set<Sequence> unsentClaims;
    std::map<StreamId, Sequence> nextChannelSeq;
    Time burstEndsAt{};
    std::uint32_t burstLeft = 0;
};

}  // namespace quarne::native
