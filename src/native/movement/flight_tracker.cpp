#include "native/movement/flight_tracker.hpp"

namespace quarne::native {
namespace {

constexpr int JumpRiseMillis = kernel::JumpSpeed * 1'000 / kernel::Gravity;
/// The caller rounds its position to millimetres.
constexpr std::int64_t RoundingMillimeters = 1;
/// By the time a body falls this fast, no slope would have kept pace with it.
constexpr std::int64_t UnmistakableFall = 1'000;

}  // namespace

void FlightTracker::Observe(std::int64_t rise, int millis) {
    risingMillis = std::max(0, risingMillis - millis);

    const bool standing = motion.Grounded && rise == 0;
    if (standing || Follow({.Velocity = motion.Velocity}, false, rise, millis))
        return;

    // The ground may bend a take-off, so anything near a jump's speed is treated with the same care.
    if (rise * 1'000 >= kernel::JumpSpeed * millis * 2 / 3)
        risingMillis = JumpRiseMillis;
    if (!Follow({.Grounded = true}, true, rise, millis))
        motion = {.Grounded = true};
}

void FlightTracker::NoteJumpRequest() {
    if (risingMillis == 0)
        risingMillis = JumpRiseMillis;
}

void FlightTracker::Impose(std::int64_t verticalSpeed, bool grounded) {
    motion = {.Velocity = {.Y = grounded ? 0 : verticalSpeed}, .Grounded = grounded};
    risingMillis = 0;
}

bool FlightTracker::IsGuessing() const {
    return risingMillis > 0 || (!motion.Grounded && motion.Velocity.Y < 0 && motion.Velocity.Y > -UnmistakableFall);
}

bool FlightTracker::Follow(kernel::Motion start, bool jump, std::int64_t rise, int millis) {
    const auto expected = kernel::Step(start, {.Jump = jump}, millis).Y;
    if (std::abs(rise - expected) > RoundingMillimeters)
        return false;
    motion = start;
    return true;
}

}  // namespace quarne::native
