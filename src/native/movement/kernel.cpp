#include "native/movement/kernel.hpp"

#include "base/errors.hpp"

#include <numbers>

namespace quarne::native::kernel {
namespace {

constexpr std::int64_t MillisPerSecond = 1'000;
constexpr std::int64_t FullAxis = 127;

// Fixed-point numbers with 30 binary places.
constexpr std::int64_t One = std::int64_t{1} << 30;
constexpr std::int64_t Pi = 3'373'259'426;

/// Rounds halves away from zero, so that mirrored input gives mirrored movement.
std::int64_t Divide(std::int64_t dividend, std::int64_t divisor) {
    return (dividend + (dividend < 0 ? -divisor : divisor) / 2) / divisor;
}

/// Rounds down. The floating-point root is only a first guess.
std::int64_t SquareRoot(std::int64_t square) {
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(square)));
    while (root * root > square)
        --root;
    while ((root + 1) * (root + 1) <= square)
        ++root;
    return root;
}

std::int64_t Sine(std::int64_t angle) {
    angle -= Divide(angle, 2 * Pi) * 2 * Pi;
    if (std::abs(angle) > Pi / 2)
        angle = (angle < 0 ? -Pi : Pi) - angle;

    // Within a quarter turn, the power series is right to seven places by its sixth term.
    const auto square = angle * angle / One;
    auto term = angle;
    auto sum = angle;
    for (std::int64_t power = 3; power <= 11; power += 2) {
        term = -term * square / One / (power * (power - 1));
        sum += term;
    }
    return sum;
}

Vector ApproachLevel(const Vector& from, const Vector& to, std::int64_t largestChange) {
    const auto gap = to - from;
    const auto distance = SquareRoot(gap.X * gap.X + gap.Z * gap.Z);
    if (distance <= largestChange)
        return to;
    return from + Vector{Divide(gap.X * largestChange, distance), 0, Divide(gap.Z * largestChange, distance)};
}

Vector NextLevelVelocity(const Motion& motion, const Controls& controls, int millis) {
    using enum protocol::MovementModeRequest;
    const auto speed = controls.Mode == Run ? RunSpeed : controls.Mode == Walk ? WalkSpeed : 0;
    const auto wanted = WantedVelocity(controls, speed);
    auto rate = wanted == Vector() ? Deceleration : Acceleration;
    if (!motion.Grounded)
        rate = rate * AirControlPercent / 100;
    return ApproachLevel(motion.Velocity.Level(), wanted, rate * millis / MillisPerSecond);
}

void JumpIfAsked(Motion& motion, bool asked) {
    if (!asked) {
        motion.JumpLatched = false;
    } else if (motion.Grounded && !motion.JumpLatched) {
        motion.Velocity.Y = JumpSpeed;
        motion.Grounded = false;
        motion.JumpLatched = true;
    }
}

/// Keeps the arithmetic below from overflowing, whatever a caller passes.
Vector Bounded(const Vector& velocity) {
    constexpr std::int64_t Limit = 1'000'000;
    return {std::clamp(velocity.X, -Limit, Limit), std::clamp(velocity.Y, -FastestFall, Limit),
            std::clamp(velocity.Z, -Limit, Limit)};
}

}  // namespace

Vector Step(Motion& motion, const Controls& controls, int millis) {
    motion.Velocity = Bounded(motion.Velocity);
    JumpIfAsked(motion, controls.Jump);

    const auto before = motion.Velocity;
    motion.Velocity = NextLevelVelocity(motion, controls, millis);
    if (!motion.Grounded)
        motion.Velocity.Y = std::max(before.Y - Gravity * millis / MillisPerSecond, -FastestFall);

    // Moving by the mean of both velocities makes the path the same at any frame rate.
    auto twiceMean = before + motion.Velocity;
    if (motion.Grounded)
        twiceMean.Y = -2 * GroundPressSpeed;
    const auto travel = [millis](std::int64_t twice) { return Divide(twice * millis, 2 * MillisPerSecond); };
    // However short the step, the start of a fall differs from standing still: the prediction goes by that.
    const auto rise = before.Y == 0 ? std::min<std::int64_t>(travel(twiceMean.Y), -1) : travel(twiceMean.Y);
    return {travel(twiceMean.X), rise, travel(twiceMean.Z)};
}

Vector WantedVelocity(const Controls& controls, std::int64_t speed) {
    // The stick's length is taken in finer steps than its axes, or a diagonal would be too fast.
    constexpr std::int64_t Fine = 1'024;
    const auto forward = controls.Forward * Fine;
    const auto strafe = controls.Strafe * Fine;
    const auto length = std::max(FullAxis * Fine, SquareRoot(forward * forward + strafe * strafe));

    const auto yaw = controls.YawMilliradians * One / 1'000;
    const auto sine = Sine(yaw);
    const auto cosine = Sine(yaw + Pi / 2);
    const auto scale = [&](std::int64_t turned) { return Divide(turned / length * speed, One); };
    return {scale(forward * sine + strafe * cosine), 0, scale(forward * cosine - strafe * sine)};
}

std::int16_t QuantizeYaw(float radians) {
    if (!std::isfinite(radians))
        throw base::InvalidArgument("yawRadians", "The yaw is not a finite number.");
    return static_cast<std::int16_t>(std::lround(std::remainder(double{radians}, 2 * std::numbers::pi) * 1'000));
}

}  // namespace quarne::native::kernel
