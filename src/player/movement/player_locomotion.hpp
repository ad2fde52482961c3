#pragma once

#include "engine/physics/query.hpp"
#include "player/execution_order.hpp"
#include "player/movement/fallback_motor.hpp"

namespace quarne::engine {
class CharacterController;
}

namespace quarne::world {
class PlayerSpawnGate;
}

namespace quarne::player {

/// Moves the local character in every frame by one step of the kernel that the server runs too, so that the server
/// has little to correct. It has no rules of its own, and allocates nothing.
class PlayerLocomotion : public engine::Component, public IPlayerLocomotion, public ILocalPlayerOwnedBehaviour {
public:
    PlayerLocomotion() : Component(ExecutionOrder::Locomotion) {}

    /// Its two speeds also scale the snapshot's `NormalizedSpeed`.
    FallbackMotor Fallback;
    /// What the speed multiplier applies to: the speeds at creation.
    float BaseMoveSpeed = 0;
    float BaseSprintSpeed = 0;

    /// The ground test is a sphere whose centre lies this far below the feet.
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.5f;
    engine::LayerMask GroundLayers = engine::AllLayers;

    static void Describe(auto& self, auto& json) {
        FallbackMotor::Describe(self.Fallback, json);
        json.Field(self.GroundedOffset, "groundedOffset");
        json.Field(self.GroundedRadius, "groundedRadius");
        json.Field(self.GroundLayers, "groundLayers");
        json.Field(self.orientationSource, "orientationSource");
    }

    float LookYawDegrees() const override;
    float MovementYawDegrees() const override;
    void SetLookYaw(float yawDegrees) override;

    void ApplyReconciledSimulationPosition(engine::Vec3 correctedPosition, bool hard) override;
    void ApplyAuthoritativeVerticalState(float verticalVelocity, bool isGrounded, bool isJumpLatched) override;
    void ResetMotionState() override;

    PlayerMotionSnapshot ReadMotionSnapshot() const override;
    PlayerLocomotionState State() const override { return state; }
    /// The kernel's speeds are the server's and stay as they are.
    void SetSpeedMultiplier(float multiplier) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void ResolveDependencies();
    void Stop();
    /// Whether there was a press since the last call.
    bool TakeJumpPress();
    bool TouchesGround() const;
    void SetGrounded(bool value);
    bool TryKernelStep();
    void RunFallbackMotor();

    engine::Handle<engine::CharacterController> controller;
    engine::Handle<PlayerInputState> input;
    engine::Handle<world::PlayerSpawnGate> spawnGate;
    engine::Handle<IPlayerOrientationSource> orientationSource;

    /// In metres a second. It is the motor's, whatever the character ran into.
    engine::Vec3 velocity{0};
    bool grounded = true;
    PlayerLocomotionState state = PlayerLocomotionState::Airborne;
    bool jumpLatched = false;
    std::uint64_t lastPredictedJumpPressGeneration = 0;
    bool sharedMovementKernelUnavailable = false;
};

/// The name under which old templates know the locomotion.
class FirstPersonMotor final : public PlayerLocomotion {};

}  // namespace quarne::player
