#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>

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

/// Keeps one damaged number from carrying a count far ahead, while a count that a long loss left behind may still catch
/// up: a number that leads by more than `reach` is taken only when the one refused just before lay near it.
class LeapGuard {
public:
    explicit constexpr LeapGuard(std::int64_t reach) : longest(reach) {}

    bool Allows(Sequence sequence, Sequence reference) const {
        if (Lead(sequence, reference) <= longest)
            return true;
        const auto besideTheRefused = refused ? Lead(sequence, *refused) : 0;
        return besideTheRefused != 0 && std::abs(besideTheRefused) <= longest;
    }
    void Refuse(Sequence sequence) { refused = sequence; }
    /// A number was taken.
    void Reset() { refused.reset(); }

private:
    std::int64_t longest;
    std::optional<Sequence> refused;
};

}  // namespace quarne::native
