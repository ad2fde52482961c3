#pragma once

#include "native/transport/sequence.hpp"

#include <bitset>

namespace quarne::native {

/// Remembers which of the latest packet numbers have been received.
class PacketWindow {
public:
    enum class Novelty { New, Repeated, TooOld, FarAhead };

    /// `first` is the number that the peer starts from.
    explicit PacketWindow(Sequence first = 1) : origin(first - 1) {}

    /// A number further ahead than an acknowledgement reaches is `FarAhead` (see `LeapGuard`): one damaged number
    /// could otherwise push every genuine one out of the window, or at least out of the acknowledgement's reach.
    Novelty Classify(Sequence sequence) const;
    /// The number must be `New`.
    void Mark(Sequence sequence);
    /// Remembers a number that was `FarAhead`, so that the next one near it is `New`.
    void NoteFarAhead(Sequence sequence) { leaps.Refuse(sequence); }
    Acknowledgement Summary() const;

private:
    static constexpr int Length = 1'024;

    Sequence origin;  ///< What the window counts from before anything has been received.
    Sequence newest = 0;
    std::bitset<Length> received;  ///< Bit i stands for `newest` - i.
    LeapGuard leaps{Acknowledgement::Reach};
};

}  // namespace quarne::native
