#include "native/movement/corrector.hpp"

#include <utility>

namespace quarne::native {
namespace {

// Millimetres.
constexpr double IgnoredError = 10;
constexpr double LargestGlide = 2'500;
/// The caller's own collision decides its height. This is more than a jump that only one side made.
constexpr std::int64_t LargestHeightError = 2'000;
/// About half a second.
constexpr int MostStrandedCommits = 10;
/// A body further than this below the server's ground has sunk into its own.
constexpr std::int64_t DeepestBelowGround = 500;
/// Within this of its floating height, a swimmer is put exactly there.
constexpr std::int64_t FloatingBand = 10;

/// The server hears of a change of controls only with the next command, so it may be this far ahead or behind.
constexpr double TimingSlackSeconds = 0.025;
/// In this time a glide covers about two thirds of its way.
constexpr double GlideMillis = 120;
/// A body that has stopped should not be seen creeping on.
constexpr double RestingGlideMillis = 50;

/// Leaves out as much of a level error as mere timing explains.
Vector BeyondTiming(const Vector& error, const Vector& velocity) {
    if (velocity == Vector())
        return error;
    const double secondsAhead = error.Dot(velocity) / velocity.Dot(velocity);
    return error - velocity.Scaled(std::clamp(secondsAhead, -TimingSlackSeconds, TimingSlackSeconds));
}

std::int64_t DepthBelowGround(std::int64_t heightError, const Authority& authority) {
    return heightError - (authority.Position.Y - authority.GroundHeight);
}

/// A share of the distance, but at least a millimetre, so that a glide ends.
std::int64_t StepTowards(std::int64_t distance, double blend) {
    const auto step = static_cast<std::int64_t>(std::ceil(static_cast<double>(std::abs(distance)) * blend));
    return distance < 0 ? -step : step;
}

}  // namespace

Corrector::Verdict Corrector::Judge(const Vector& error, const Authority& authority) {
    mustSnap = IsAtWrongHeight(error.Y, authority) || error.Level().Length() > LargestGlide;
    if (mustSnap) {
        remaining = error;
        return Verdict::Snaps;
    }

    const bool wasGliding = remaining != Vector();
    remaining = BeyondTiming(error.Level(), authority.Motion.Velocity.Level());
    if (remaining.Length() <= IgnoredError)
        remaining = {};
    // A glide passes through the terrain, so one that leads uphill must climb as well.
    const auto depth = DepthBelowGround(error.Y, authority);
    if (authority.Motion.Grounded && (remaining != Vector() || depth > DeepestBelowGround))
        remaining.Y = std::max<std::int64_t>(depth, 0);

    if (remaining == Vector())
        return Verdict::Agrees;
    return wasGliding ? Verdict::KeepsGliding : Verdict::StartsGlide;
}

LocalMovementCorrection Corrector::Correct(const Vector& presented, int millis, const Authority& authority) {
    if (lastPosition)
        flight.Observe(presented.Y - lastPosition->Y, millis);

    LocalMovementCorrection correction{};
    const bool resting = remaining != Vector() && authority.Motion.Velocity == Vector();
    const double blend = millis / (millis + (resting ? RestingGlideMillis : GlideMillis));
    const auto depth = authority.Position.Y - presented.Y;
    // Above its floating height a swimmer is still falling in, or the shore is already carrying it out.
    const bool afloat = authority.Swimming && depth >= -FloatingBand;

    Vector shift;
    if (mustSnap) {
        shift = Snap(authority);
        correction.Mode = ZELTO_NET_CORRECTION_HARD;
        correction.BlendPermille = 1'000;
    } else if (afloat || (remaining != Vector() && !flight.IsGuessing())) {
        shift = Glide(blend);
        if (afloat)
            shift.Y = Float(depth, blend, millis);
        correction.Mode = ZELTO_NET_CORRECTION_SOFT;
        correction.BlendPermille = Gauge(blend * 1'000);
    }

    applied += shift;
    lastPosition = presented + shift;
    SetPosition(correction, *lastPosition);
    correction.VerticalVelocityMillimetersPerSecond = static_cast<std::int32_t>(flight.VerticalSpeed());
    correction.Grounded = flight.IsGrounded();
    // The jump latch stays open: the server's is a round trip old, and would swallow the next press.
    return correction;
}

// Over a cliff's edge, a few centimetres decide who falls and who doesn't yet, and both end on the same ground. So only
// a body that has sunk through that ground, or that stays at rest somewhere else, is put right.
bool Corrector::IsAtWrongHeight(std::int64_t heightError, const Authority& authority) {
    const bool differs = std::abs(heightError) > LargestHeightError && !authority.Swimming;
    strandedCommits = differs && authority.Motion.Grounded && flight.IsGrounded() ? strandedCommits + 1 : 0;
    const bool sunk = DepthBelowGround(heightError, authority) > LargestHeightError;
    return differs && (sunk || strandedCommits > MostStrandedCommits);
}

Vector Corrector::Snap(const Authority& authority) {
    // A body that is only displaced sideways finishes its jump.
    if (std::abs(remaining.Y) > LargestHeightError)
        flight.Impose(authority.Motion.Velocity.Y, authority.Motion.Grounded);
    mustSnap = false;
    return std::exchange(remaining, {});
}

Vector Corrector::Glide(double blend) {
    const Vector step{StepTowards(remaining.X, blend), StepTowards(remaining.Y, blend),
                      StepTowards(remaining.Z, blend)};
    remaining -= step;
    return step;
}

std::int64_t Corrector::Float(std::int64_t depth, double blend, int millis) {
    // The kernel knows no water. This lift cancels its next step of gravity, and keeps a near bottom from counting
    // as ground, so that the body stays level by itself.
    flight.Impose(std::max(kernel::Gravity * millis / 2'000, kernel::FastestGroundedRise + 1), false);
    return depth <= FloatingBand ? depth : std::max(StepTowards(depth, blend), FloatingBand);
}

}  // namespace quarne::native
