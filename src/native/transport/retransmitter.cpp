/*
 * Keeps reliable messages until an acknowledgement covers one of their copies, and draws
 * round-trip and loss figures from the same traffic. NoteSent and TryResend record a copy in two
 * places: inFlight holds the message by id, and timed leads from a packet number back to that id.
 * Acknowledge clears both. A resend travels under a new packet number, so acknowledgement of an
 * earlier copy still counts while that copy is in timed.
 */
#include "native/transport/retransmitter.hpp"

namespace quarne::native {
namespace {

/// A packet counts as lost when one this much later has arrived.
constexpr int OvertakingLead = 3;
/// A few losses in a row are chance. Only after more does the wait double with each copy.
constexpr int CopiesBeforeBackingOff = 4;
constexpr std::size_t MostTimedPackets = 4'096;
constexpr double LossGain = 0.05;

}  // namespace

void Retransmitter::NoteSent(Message message, Sequence packet, Time now) {
    if (IsReliable(message.Via.Delivery)) {
        auto& held = inFlight[++lastMessageId] = {std::move(message)};
        NoteCopy(lastMessageId, held, packet, now);
    } else if (message.Kind == MessageKind::ZoneHeartbeat || message.Kind == MessageKind::Ping) {
        Remember({packet, now});
    }
}

void Retransmitter::Acknowledge(const Acknowledgement& acknowledgement, Time now) {
    if (acknowledgement.Newest == 0)
        return;
    std::erase_if(timed, [&](const TimedPacket& sent) {
        if (!acknowledgement.Covers(sent.Packet))
            return false;
        // A packet that is only covered by a bit lost its own, prompt acknowledgement, and would time too long.
        if (sent.Packet == acknowledgement.Newest)
            roundTrip.AddSample(now - sent.SentAt);
        // Ids start at 1, so the 0 of an unreliable packet erases nothing. Nor does a second copy
        // of a message already acknowledged, though it still counts as a packet that arrived.
        inFlight.erase(sent.MessageId);
        ++acknowledged;
        NoteFate(false);
        return true;
    });
    // Packets this far behind are out of reach of this acknowledgement and of newer ones. Only
    // their timing is dropped; the message stays in flight and is sent again.
    while (!timed.empty() && Lead(acknowledgement.Newest, timed.front().Packet) > Acknowledgement::Reach)
        timed.pop_front();
    // Runs after the erasing, so that acknowledged messages are not marked. A last copy in packet
    // 10 is overtaken once 13 is acknowledged, and an older acknowledgement that comes late does
    // not undo the mark.
    for (auto& [id, message] : inFlight)
        message.Overtaken |= Lead(acknowledgement.Newest, message.LastPacket) >= OvertakingLead;
}

const Message* Retransmitter::TryResend(Sequence packet, Time now) {
    // The map is ordered by id, so the oldest due message wins. One call resends one message, and
    // the next needs a packet number of its own.
    for (auto& [id, message] : inFlight) {
        if (DeadlineOf(message) > now)
            continue;
        ++retransmits;
        fastRetransmits += message.Overtaken;
        NoteFate(true);
        NoteCopy(id, message, packet, now);
        return &message.Content;
    }
    return nullptr;
}

// The timed packets stay, so late acknowledgements still feed the round trip and the loss share.
void Retransmitter::GiveUp() {
    expired += inFlight.size();
    inFlight.clear();
}

void Retransmitter::NoteCopy(std::uint64_t messageId, InFlight& message, Sequence packet, Time now) {
    message.LastPacket = packet;
    message.LastSentAt = now;
    message.Overtaken = false;
    ++message.Copies;
    Remember({packet, now, messageId});
}

void Retransmitter::Remember(const TimedPacket& packet) {
    if (timed.size() == MostTimedPackets)
        timed.pop_front();
    timed.push_back(packet);
}

Time Retransmitter::DeadlineOf(const InFlight& message) const {
    const bool chance = message.Copies <= CopiesBeforeBackingOff;
    // An overtaken packet is still given an eighth of a round trip, in case it was merely reordered.
    if (message.Overtaken && chance)
        return message.LastSentAt + std::min(roundTrip.Smoothed() * 9 / 8, roundTrip.Timeout());
    // With a timeout of 100 ms, copies one to four wait 100 ms each, the fifth 200 and the sixth
    // 400, up to the longest timeout of 2 s.
    const int doublings = std::clamp(message.Copies - CopiesBeforeBackingOff, 0, 8);
    return message.LastSentAt + std::min(roundTrip.Timeout() * (1 << doublings), RoundTrip::LongestTimeout);
}

Time Retransmitter::NextDeadline() const {
    auto next = Never;
    for (const auto& [id, message] : inFlight)
        next = std::min(next, DeadlineOf(message));
    return next;
}

void Retransmitter::NoteFate(bool lost) {
    // Moves a twentieth of the way towards 1 or 0. From zero, three losses in a row give 0.05,
    // 0.0975 and 0.143, which is congestion level 1.
    lossShare += ((lost ? 1 : 0) - lossShare) * LossGain;
}

int Retransmitter::CongestionLevel() const {
    constexpr double Thresholds[] = {0.1, 0.25, 0.5};
    return static_cast<int>(std::ranges::count_if(Thresholds, [this](double share) { return lossShare > share; }));
}

void Retransmitter::Report(NativeStats& stats) const {
    stats.TransportAcked = acknowledged;
    stats.RttSamples = roundTrip.SampleCount();
    stats.SrttMicros = static_cast<std::uint64_t>(roundTrip.Smoothed().count());
    stats.RtoMicros = static_cast<std::uint64_t>(roundTrip.Timeout().count());
    stats.ReliableRetransmits = retransmits;
    stats.ReliableFastRetransmits = fastRetransmits;
    stats.ReliableExpired = expired;
    stats.ReliableInflight = Gauge(inFlight.size());
    stats.CongestionLevel = Gauge(CongestionLevel());
}

}  // namespace quarne::native
