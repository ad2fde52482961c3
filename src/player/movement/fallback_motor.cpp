/*
 * Computes the next walking and jumping velocity from the current motion and the input; applying
 * it is left to the caller. The level and vertical parts are worked out separately and then added.
 */
#include "player/movement/fallback_motor.hpp"

#include "player/input/player_input_state.hpp"

namespace quarne::player {

namespace {

using engine::Vec3;

constexpr float TerminalVelocity = 53;
/// Keeps a walker on a downward slope.
constexpr float GroundPressVelocity = -2;
constexpr float RestingStickSquared = 0.0001f;
constexpr float RestingSpeed = 0.001f;

}  // namespace

Vec3 FallbackMotor::Step(const Situation& now, PlayerInputState& input) {
    return NextLevelVelocity(now, input) + engine::Up * NextVerticalVelocity(now, input);
}

float FallbackMotor::NextVerticalVelocity(const Situation& now, PlayerInputState& input) {
    float velocity = now.Velocity.y;
    if (now.Grounded) {
        if (velocity < 0)
            velocity = GroundPressVelocity;
        // Take-off speed is the root of 2 * g * h: a height of 1.2 at gravity -15 gives sqrt(36) =
        // 6. The maximum keeps the root defined if gravity is not negative.
        if (input.ReadFrame().Jump && jumpTimeoutDelta <= 0)
            velocity = std::sqrt(std::max(0.0f, JumpHeight * -2 * Gravity));
        // Runs down only on the ground, and the air branch refills it, so the wait starts at the
        // landing.
        jumpTimeoutDelta = std::max(0.0f, jumpTimeoutDelta - now.Seconds);
    } else {
        RestartTimers();
        input.DropJump();
    }
    return engine::Clamp(velocity + Gravity * now.Seconds, -TerminalVelocity, TerminalVelocity);
}

Vec3 FallbackMotor::NextLevelVelocity(const Situation& now, const PlayerInputState& input) const {
    const auto frame = input.ReadFrame();
    const auto stick = engine::ClampLength(frame.Move, 1);
    const float push = glm::length(stick);
    // Walking with a push of 0.5 aims for 1.25 in analogue mode, else for the full 2.5.
    const float targetSpeed = (input.AnalogMovement || push == 0 ? push : 1) * TopSpeed(frame.Sprint);

    Vec3 direction(0);
    // The threshold also prevents a division by a push of zero.
    if (engine::LengthSquared(stick) > RestingStickSquared)
        direction = engine::YawRotation(now.YawDegrees) * Vec3(stick.x, 0, stick.y) / push;

    float rate = targetSpeed > RestingSpeed ? FallbackAcceleration : FallbackDeceleration;
    if (!now.Grounded)
        rate *= FallbackAirControl;
    return engine::MoveTowards(Vec3(now.Velocity.x, 0, now.Velocity.z), direction * targetSpeed,
                               std::max(0.0f, rate) * now.Seconds);
}

}  // namespace quarne::player
