#pragma once

#include "native/transport/sequence.hpp"

#include <bitset>

namespace quarne::native {

/// Remembers which of the latest packet numbers have been received.
class PacketWindow {
public:
    enum class Novelty { New, Repeated, TooOld };

    Novelty Classify(Sequence sequence) const;
    /// The number must be `New`.
    void Mark(Sequence sequence);
    Acknowledgement Summary() const;

private:
    static constexpr int Length = 1'024;

    Sequence newest = 0;
    std::bitset<Length> received;  ///< Bit i stands for `newest` - i.
};

}  // namespace quarne::native
