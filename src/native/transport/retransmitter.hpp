#pragma once

#include "native/transport/message.hpp"
#include "native/transport/round_trip.hpp"
#include "native/zelto_network.h"

#include <deque>
#include <map>

namespace quarne::native {

/// Holds each reliable message until one copy of it is acknowledged, and measures the path while it does.
class Retransmitter {
public:
    /// Takes note of a message's first sending, and keeps the message if it is reliable.
    void NoteSent(Message message, Sequence packet, Time now);
    void Acknowledge(const Acknowledgement& acknowledgement, Time now);
    /// The oldest message that is due again, noted as sent in `packet`; or null.
    const Message* TryResend(Sequence packet, Time now);
    void GiveUp();

    Time NextDeadline() const;
    std::size_t InFlightCount() const { return inFlight.size(); }
    const RoundTrip& Path() const { return roundTrip; }
    /// 0 to 3, by the share of recent packets that were lost.
    int CongestionLevel() const;
    void Report(NativeStats& stats) const;

private:
    struct InFlight {
        Message Content;
        Sequence LastPacket = 0;
        Time LastSentAt{};
        int Copies = 0;
        /// Later packets have arrived and this one has not.
        bool Overtaken = false;
    };
    /// A packet that the peer answers at once, so that its acknowledgement times the path.
    struct TimedPacket {
        Sequence Packet = 0;
        Time SentAt{};
        std::uint64_t MessageId = 0;  ///< 0 for one that is not reliable.
    };

    void NoteCopy(std::uint64_t messageId, InFlight& message, Sequence packet, Time now);
    void Remember(const TimedPacket& packet);
    Time DeadlineOf(const InFlight& message) const;
    void NoteFate(bool lost);

    std::map<std::uint64_t, InFlight> inFlight;
    std::deque<TimedPacket> timed;
    std::uint64_t lastMessageId = 0;
    RoundTrip roundTrip;
    double lossShare = 0;
    std::uint64_t acknowledged = 0;
    std::uint64_t retransmits = 0;
    std::uint64_t fastRetransmits = 0;
    std::uint64_t expired = 0;
};

}  // namespace quarne::native
