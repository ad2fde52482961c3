#pragma once

#include "native/units.hpp"
#include "protocol/wire_enums.hpp"

/// The rules of movement, which client and server both step. Whole numbers only, so that they agree on any machine.
namespace quarne::native::kernel {

// Millimetres a second, and millimetres a second squared.
inline constexpr std::int64_t WalkSpeed = 2'500;
inline constexpr std::int64_t RunSpeed = 6'000;
inline constexpr std::int64_t Acceleration = 20'000;
inline constexpr std::int64_t Deceleration = 24'000;
inline constexpr std::int64_t AirControlPercent = 45;
inline constexpr std::int64_t Gravity = 15'000;
inline constexpr std::int64_t JumpSpeed = 6'000;
inline constexpr std::int64_t FastestFall = 53'000;
/// A body counts as grounded while it is still a little above the ground. It is pressed down at this speed, which
/// finishes a landing and keeps a runner on a downward slope; whoever moves the body stops it at the ground.
inline constexpr std::int64_t GroundPressSpeed = 6'000;
/// A body that rises faster than this is not grounded, however near the ground it is.
inline constexpr std::int64_t FastestGroundedRise = 100;

inline constexpr int LongestStepMillis = 250;

struct Controls {
    std::int8_t Forward = 0;
    std::int8_t Strafe = 0;
    std::int16_t YawMilliradians = 0;  ///< 0 faces +Z, a quarter turn +X.
    protocol::MovementModeRequest Mode = protocol::MovementModeRequest::Idle;
    bool Jump = false;
};

struct Motion {
    Vector Velocity;
    bool Grounded = false;
    /// Set by a jump until the request is let go, so that one request is one jump.
    bool JumpLatched = false;
};

/// These two serve every record with the three velocity fields, `Grounded` and `JumpLatched`.
Motion MotionOf(const auto& record) {
    return {{record.VelocityXMillimetersPerSecond, record.VelocityYMillimetersPerSecond,
             record.VelocityZMillimetersPerSecond},
            static_cast<bool>(record.Grounded),
            static_cast<bool>(record.JumpLatched)};
}

void SetMotion(auto& record, const Motion& motion) {
    record.VelocityXMillimetersPerSecond = static_cast<std::int32_t>(motion.Velocity.X);
    record.VelocityYMillimetersPerSecond = static_cast<std::int32_t>(motion.Velocity.Y);
    record.VelocityZMillimetersPerSecond = static_cast<std::int32_t>(motion.Velocity.Z);
    record.Grounded = motion.Grounded;
    record.JumpLatched = motion.JumpLatched;
}

/// Advances the motion by 1 to `LongestStepMillis` and returns the displacement.
Vector Step(Motion& motion, const Controls& controls, int millis);

/// The level velocity that the controls ask for, when a full stick means `speed`.
Vector WantedVelocity(const Controls& controls, std::int64_t speed);

/// Wraps into -3142 to 3142. Raises `InvalidArgument` unless the yaw is finite.
std::int16_t QuantizeYaw(float radians);

}  // namespace quarne::native::kernel
