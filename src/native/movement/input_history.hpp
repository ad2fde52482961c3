#pragma once

#include "native/movement/command.hpp"
#include "native/ring.hpp"

#include <optional>

namespace quarne::native {

/// The commands that the server has yet to apply, after the last one that it has.
class InputHistory {
public:
    struct Entry {
        Command Sent;
        int Millis = 0;  ///< Since the command before.
        /// Where the body stood when the command was made; none when the caller wasn't presenting it.
        std::optional<Vector> Predicted;
    };

    struct Replay {
        Vector Displacement;
        int Steps = 0;
        bool OutOfBudget = false;
    };

    /// False when the oldest entry had to make room.
    bool Add(const Entry& entry);
    void Acknowledge(std::uint64_t sequence);
    void Clear() { entries.Clear(); }

    /// What was predicted for the last acknowledged command.
    std::optional<Vector> Predicted() const;
    /// The level way that the unacknowledged commands, and the time since the last, lead from the server's motion.
    Replay ReplayFrom(kernel::Motion motion, int millisSinceLast) const;
    std::size_t UnacknowledgedCount() const { return entries.Size() - (HoldsAcknowledged() ? 1 : 0); }

private:
    bool HoldsAcknowledged() const { return !entries.IsEmpty() && entries.Oldest().Sent.Sequence == acknowledged; }

    Ring<Entry, 128> entries;
    std::uint64_t acknowledged = 0;
};

}  // namespace quarne::native
