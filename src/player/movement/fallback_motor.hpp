#pragma once

#include "player/player_contracts.hpp"

namespace quarne::player {

class PlayerInputState;

/// Moves the player where the shared kernel cannot be called. It resembles the kernel, but not to the millimetre.
class FallbackMotor {
public:
    // Metres and seconds.
    float MoveSpeed = 2.5f;
    float SprintSpeed = 6;
    float FallbackAcceleration = 20;
    float FallbackDeceleration = 24;
    float FallbackAirControl = 0.45f;
    float JumpHeight = 1.2f;
    float Gravity = -15;
    /// How long after a landing the next jump must wait.
    float JumpTimeout = 0.1f;

    static void Describe(auto& self, auto& json) {
        json.Field(self.MoveSpeed, "moveSpeed");
        json.Field(self.SprintSpeed, "sprintSpeed");
        json.Field(self.FallbackAcceleration, "fallbackAcceleration");
        json.Field(self.FallbackDeceleration, "fallbackDeceleration");
        json.Field(self.FallbackAirControl, "fallbackAirControl");
        json.Field(self.JumpHeight, "jumpHeight");
        json.Field(self.Gravity, "gravity");
        json.Field(self.JumpTimeout, "jumpTimeout");
    }

    struct Situation {
        engine::Vec3 Velocity{0};
        bool Grounded = false;
        float YawDegrees = 0;
        float Seconds = 0;
    };

    /// Gives the new velocity. It jumps on the held button, and lets go of that button while in the air.
    engine::Vec3 Step(const Situation& now, PlayerInputState& input);
    void RestartTimers() { jumpTimeoutDelta = JumpTimeout; }
    float TopSpeed(bool sprinting) const { return sprinting ? SprintSpeed : MoveSpeed; }

private:
    float NextVerticalVelocity(const Situation& now, PlayerInputState& input);
    engine::Vec3 NextLevelVelocity(const Situation& now, const PlayerInputState& input) const;

    float jumpTimeoutDelta = 0;
};

}  // namespace quarne::player
