#pragma once

#include "native/movement/kernel.hpp"

namespace quarne::native {

/// Works out the presented body's vertical motion from its height alone.
///
/// Every correction also overwrites the body's vertical speed. The server's is a round trip old and would cut a jump
/// short, and the caller never tells its own. But the caller steps the kernel, so a rise that equals the kernel's
/// free flight gives the speed away exactly.
class FlightTracker {
public:
    /// `rise` is how far the body went up by itself in the last frame.
    void Observe(std::int64_t rise, int millis);
    void NoteJumpRequest();
    /// The body was told to take on this motion.
    void Impose(std::int64_t verticalSpeed, bool grounded);

    /// A steep climb looks like a take-off, and a gentle descent like the start of a fall. Until they can be told
    /// apart the motion is a guess that must not be handed back.
    bool IsGuessing() const;
    std::int64_t VerticalSpeed() const { return motion.Velocity.Y; }
    bool IsGrounded() const { return motion.Grounded; }

private:
    bool Follow(kernel::Motion start, bool jump, std::int64_t rise, int millis);

    kernel::Motion motion{.Grounded = true};
    int risingMillis = 0;
};

}  // namespace quarne::native
