/*
 * Decides, message by message, what a stream hands on and when. Reliable messages are tracked by
 * the next expected number, and sequenced ones by the newest seen. Messages without a channel
 * number, or of another class, pass straight through.
 */
#include "native/transport/inbound_stream.hpp"

#include <algorithm>

namespace quarne::native {
namespace {

/// Bounds the memory that a peer can make us hold. What is refused is not acknowledged, and so comes again.
constexpr std::int64_t LongestLead = 1'024;

}  // namespace

InboundStream::Outcome InboundStream::Take(Arrival arrival, std::vector<Arrival>& ready) {
    const auto transport = arrival.Header.Transport;
    if (transport.ChannelSeq != 0 && IsReliable(transport.DeliveryClass))
        return TakeReliable(std::move(arrival), ready);
    if (transport.ChannelSeq != 0 && transport.DeliveryClass == DeliveryClass::UnreliableSequenced)
        return TakeSequenced(std::move(arrival), ready);
    ready.push_back(std::move(arrival));
    return Outcome::Taken;
}

InboundStream::Outcome InboundStream::TakeSequenced(Arrival arrival, std::vector<Arrival>& ready) {
    const auto sequence = arrival.Header.Transport.ChannelSeq;
    // The newest starts one before the first number, so the first message has a lead of 1 and is
    // taken.
    if (Lead(sequence, newest) <= 0)
        return sequence == newest ? Outcome::Repeated : Outcome::Outdated;
    if (!leaps.Allows(sequence, newest)) {
        leaps.Refuse(sequence);
        return Outcome::TooFarAhead;
    }
    leaps.Reset();
    newest = sequence;
    ready.push_back(std::move(arrival));
    return Outcome::Taken;
}

InboundStream::Outcome InboundStream::TakeReliable(Arrival arrival, std::vector<Arrival>& ready) {
    const auto sequence = arrival.Header.Transport.ChannelSeq;
    const auto lead = Lead(sequence, expected);
    if (lead < 0 || early.contains(sequence))
        return Outcome::Repeated;
    if (lead > LongestLead)
        return Outcome::TooFarAhead;

    // Both classes leave an entry, but only an ordered message is stored in it. The empty entry of
    // an unordered one still exposes repeats.
    auto& held = early[sequence];
    if (arrival.Header.Transport.DeliveryClass == DeliveryClass::ReliableOrdered)
        held = std::move(arrival);
    else
        ready.push_back(std::move(arrival));

    // If 5 is expected and 6 and 7 are held, the arrival of 5 releases all three in order and 8 is
    // expected next. Empty entries only move the count on, as their messages were handed on
    // already.
    for (; auto due = early.extract(expected); expected = After(expected)) {
        if (due.mapped())
            ready.push_back(std::move(*due.mapped()));
    }
    return Outcome::Taken;
}

std::size_t InboundStream::HeldCount() const {
    return std::ranges::count_if(early, [](const auto& entry) { return entry.second.has_value(); });
}

}  // namespace quarne::native
