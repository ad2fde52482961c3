/*
 * Keeps sent commands until the server acknowledges them, and replays the rest on top of the
 * server's motion to estimate how far they lead.
 */
#include "native/movement/input_history.hpp"

namespace quarne::native {
namespace {

/// Kernel steps for one replay: about three seconds of input.
constexpr int ReplayBudget = 160;

}  // namespace

bool InputHistory::Add(const Entry& entry) {
    const bool hadRoom = !entries.IsFull();
    entries.Push(entry);
    return hadRoom;
}

void InputHistory::Acknowledge(std::uint64_t sequence) {
    acknowledged = sequence;
    // The acknowledged command itself stays: `Predicted` reads it, and its controls begin the
    // first interval of a replay.
    while (!entries.IsEmpty() && entries.Oldest().Sent.Sequence < sequence)
        entries.DropOldest();
}

std::optional<Vector> InputHistory::Predicted() const {
    return HoldsAcknowledged() ? entries.Oldest().Predicted : std::nullopt;
}

InputHistory::Replay InputHistory::ReplayFrom(kernel::Motion motion, int millisSinceLast) const {
    Replay replay;
    const bool grounded = motion.Grounded;
    for (auto index = entries.Size() - UnacknowledgedCount(); index < entries.Size(); ++index) {
        // Checked between commands only, so the last one may exceed the budget. A command of 50 ms
        // takes two steps.
        if (replay.Steps >= ReplayBudget) {
            replay.OutOfBudget = true;
            break;
        }
        const auto& entry = entries[index];
        // If the acknowledged command is gone, the first entry stands in as its own predecessor.
        const auto& earlier = entries[index == 0 ? 0 : index - 1];
        PlayInterval(earlier.Sent.Controls, entry.Sent.Controls, entry.Millis, [&](const auto& controls, int millis) {
            motion.Grounded = grounded;  // Without the terrain there is no telling when that changes.
            replay.Displacement += kernel::Step(motion, controls, millis).Level();
            ++replay.Steps;
        });
    }
    // Since the last command, the body is taken to keep its final level velocity.
    replay.Displacement += motion.Velocity.Level().Scaled(millisSinceLast / 1'000.0);
    return replay;
}

}  // namespace quarne::native
