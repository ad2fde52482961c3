#pragma once

#include <cstdint>

namespace quarne::native {

/// A packet's or a message's number. It counts from 1 and wraps past 0, which means "not numbered".
using Sequence = std::uint32_t;

constexpr Sequence After(Sequence sequence) {
    return sequence + 1 == 0 ? 1 : sequence + 1;
}

constexpr Sequence Before(Sequence sequence) {
    return sequence - 1 == 0 ? ~Sequence{0} : sequence - 1;
}

/// How far `sequence` is ahead of `other`, the shorter way round; negative when it is behind.
constexpr std::int64_t Lead(Sequence sequence, Sequence other) {
    return static_cast<std::int32_t>(sequence - other);
}

/// The numbers that one datagram acknowledges: the newest received, and one bit for each of the 64 before.
struct Acknowledgement {
    static constexpr int Reach = 64;

    Sequence Newest = 0;
    std::uint64_t Bits = 0;

    constexpr bool Covers(Sequence sequence) const {
        const auto age = Lead(Newest, sequence);
        return Newest != 0 && (age == 0 || (age > 0 && age <= Reach && (Bits >> (age - 1) & 1) != 0));
    }
};

}  // namespace quarne::native
