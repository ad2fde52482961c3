#pragma once

#include "native/transport/message.hpp"

#include <map>
#include <optional>

namespace quarne::native {

/// The receiving end of one stream. It keeps the promise of the stream's delivery class.
class InboundStream {
public:
    /// Further than this, a sequenced stream's number is taken only from the second of a run of lost messages.
    static constexpr std::int64_t LongestSequencedLead = 16;

    enum class Outcome { Taken, Repeated, Outdated, TooFarAhead };

    explicit InboundStream(Sequence first) : newest(first - 1), expected(first) {}

    /// Appends to `ready` whatever may now be handed on.
    Outcome Take(Arrival arrival, std::vector<Arrival>& ready);
    /// Ordered messages that wait for an earlier one.
    std::size_t HeldCount() const;

private:
    Outcome TakeSequenced(Arrival arrival, std::vector<Arrival>& ready);
    Outcome TakeReliable(Arrival arrival, std::vector<Arrival>& ready);

    Sequence newest;  ///< Of a sequenced stream: the one before the first until one has come.
    /// A sequenced stream drops what is older than its newest, so one damaged number must not carry it far ahead.
    LeapGuard leaps{LongestSequencedLead};
    Sequence expected;
    /// What came before its turn. An unordered message is handed on at once and leaves only its number here.
    std::map<Sequence, std::optional<Arrival>> early;
};

}  // namespace quarne::native
