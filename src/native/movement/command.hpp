#pragma once

#include "native/movement/kernel.hpp"

namespace quarne::native {

/// The time that a command stands for when nothing better is known.
inline constexpr int UsualCommandMillis = 50;

/// What the player's controls were at one moment.
struct Command {
    std::uint64_t Sequence = 0;
    /// The milliseconds that the client had simulated by then.
    std::uint64_t ClientTick = 0;
    kernel::Controls Controls;
};

/// Calls `step(controls, millis)` for the time between two commands. The controls changed at some moment in between,
/// and the middle is the guess that is least wrong.
void PlayInterval(kernel::Controls earlier, const kernel::Controls& later, int millis, auto&& step) {
    constexpr int LongestStep = 25;
    const auto play = [&](const kernel::Controls& controls, int duration) {
        for (; duration > 0; duration -= LongestStep)
            step(controls, std::min(duration, LongestStep));
    };
    earlier.Jump = false;
    play(earlier, millis / 2);
    play(later, millis - millis / 2);
}

}  // namespace quarne::native
