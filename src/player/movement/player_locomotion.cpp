/*
 * Moves the local character each frame and keeps its velocity, ground contact and jump latch.
 * OnUpdate finds what is still missing, holds the character while the spawn gate is closed, checks
 * the ground and then lets either the native movement kernel or the fallback motor make the move.
 * The kernel's results become the next frame's starting state. Reconciliation comes in from
 * outside, through the methods that overwrite the position and the vertical state. Yaw comes from
 * another orientation source on the same object, or from the body when there is none.
 */
#include "player/movement/player_locomotion.hpp"

#include "engine/input/player_input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "player/input/player_input_state.hpp"
#include "player/movement/quantization.hpp"
#include "protocol/wire_enums.hpp"
#include "session/native/native_library.hpp"
#include "session/native/native_udp_transport.hpp"
#include "session/units.hpp"
#include "world/player_spawn_gate.hpp"

namespace quarne::player {

namespace {

using engine::Vec3;
using session::ReplicationSpace::ToMeters;

/// In metres a second. Anything faster is a take-off, however near the ground still is.
constexpr float FastestGroundedRise = 0.1f;
// Keeps the division in ReadMotionSnapshot defined when the speed multiplier has brought the top
// speed to zero.
constexpr float SmallestTopSpeed = 0.001f;

}  // namespace

float PlayerLocomotion::LookYawDegrees() const {
    return orientationSource ? orientationSource->LookYawDegrees() : engine::YawOf(Object().Rotation());
}

float PlayerLocomotion::MovementYawDegrees() const {
    return orientationSource ? orientationSource->MovementYawDegrees() : engine::YawOf(Object().Rotation());
}

void PlayerLocomotion::SetLookYaw(float yawDegrees) {
    // The source may not have been found yet, so look for it first. With none the yaw is dropped.
    ResolveDependencies();
    if (orientationSource)
        orientationSource->SetLookYaw(yawDegrees);
}

// The controller starts each move from its object's position, so it need not be switched off for this.
void PlayerLocomotion::ApplyReconciledSimulationPosition(Vec3 correctedPosition, bool /*hard*/) {
    Object().SetPosition(correctedPosition);
}

// Ground contact is set first because the velocity depends on it: a fall of -3 becomes 0 on the
// ground and stays -3 in the air. The level velocity is left alone.
void PlayerLocomotion::ApplyAuthoritativeVerticalState(float verticalVelocity, bool isGrounded, bool isJumpLatched) {
    SetGrounded(isGrounded);
    jumpLatched = isJumpLatched;
    velocity.y = grounded ? 0 : verticalVelocity;
    if (grounded)
        Fallback.RestartTimers();
}

void PlayerLocomotion::ResetMotionState() {
    Stop();
    Fallback.RestartTimers();
    if (input)
        input->ClearGameplayInput();
}

// NormalizedSpeed is relative to the top speed for the current sprint state: a velocity of 3 and 4
// along x and z is a planar speed of 5, which at a top speed of 10 gives 0.5. Without input the
// frame is an empty one.
PlayerMotionSnapshot PlayerLocomotion::ReadMotionSnapshot() const {
    const auto frame = input ? input->ReadFrame() : PlayerInputFrame{};
    const float planarSpeed = std::hypot(velocity.x, velocity.z);
    return {
        .VelocityWorld = velocity,
        .MoveInput = engine::ClampLength(frame.Move, 1),
        .PlanarSpeed = planarSpeed,
        .NormalizedSpeed = engine::Clamp01(planarSpeed / std::max(SmallestTopSpeed, Fallback.TopSpeed(frame.Sprint))),
        .VerticalVelocity = velocity.y,
        .Grounded = grounded,
        .Sprinting = frame.Sprint,
        .State = state,
    };
}

// Scales from the base speeds, so calls do not pile up: 0.5 twice is still half, and 1 restores. A
// negative factor counts as 0. Call it after OnCreate, which takes the speeds it finds as the
// base. The kernel's request carries no speed, so this reaches only the fallback motor and the
// normalized speed.
void PlayerLocomotion::SetSpeedMultiplier(float multiplier) {
    Fallback.MoveSpeed = BaseMoveSpeed * std::max(0.0f, multiplier);
    Fallback.SprintSpeed = BaseSprintSpeed * std::max(0.0f, multiplier);
}

void PlayerLocomotion::OnCreate() {
    Object().GetOrAdd<engine::CharacterController>();
    Object().GetOrAdd<engine::PlayerInput>();
    // This class is an orientation source too. Pointing at itself, it would ask itself for the yaw
    // without end. It is cleared before the search, which leaves a source that is set as it is.
    if (orientationSource == this)
        orientationSource = {};
    ResolveDependencies();
    BaseMoveSpeed = Fallback.MoveSpeed;
    BaseSprintSpeed = Fallback.SprintSpeed;
}

void PlayerLocomotion::OnFirstFrame() {
    Fallback.RestartTimers();
}

void PlayerLocomotion::OnUpdate() {
    ResolveDependencies();
    // Returning here keeps both motors from moving the character while the gate is closed.
    if (spawnGate && spawnGate->IsClosed()) {
        Stop();
        grounded = false;
        return;
    }

    // Just after a jump the sphere still reaches the ground: at 5 m/s a frame of 1/60 s rises only
    // 8 cm. Without the speed test the character would count as grounded again at once.
    SetGrounded(velocity.y <= FastestGroundedRise && TouchesGround());
    // TryKernelStep moves the character itself when it returns true, so only one of the two motors
    // moves it in a frame.
    if (input && controller && controller->IsActiveAndEnabled() && !TryKernelStep())
        RunFallbackMotor();
}

// Runs every frame and looks only for what is missing, so components added later are still found.
// Of several orientation sources the first other than this one wins.
void PlayerLocomotion::ResolveDependencies() {
    if (!controller)
        controller = Object().Get<engine::CharacterController>();
    if (!input)
        input = Object().Get<PlayerInputState>();
    if (!spawnGate)
        spawnGate = Object().GetInParents<world::PlayerSpawnGate>();
    if (orientationSource)
        return;
    for (auto* candidate : Object().GetAll<IPlayerOrientationSource>()) {
        if (candidate != this && !orientationSource)
            orientationSource = candidate;
    }
}

void PlayerLocomotion::Stop() {
    velocity = Vec3(0);
    jumpLatched = false;
    TakeJumpPress();  // Or it would become a jump as soon as the character may move again.
}

// Compares the counter of presses with the last one seen and remembers the new one, so each call
// uses the press up. From 4 to 5 gives true, then false; from 4 to 6 is still one jump.
bool PlayerLocomotion::TakeJumpPress() {
    const auto generation = input ? input->ReadFrame().JumpPressGeneration : 0;
    return std::exchange(lastPredictedJumpPressGeneration, generation) != generation;
}

// The character's own object is ignored, or it could count as its own ground.
bool PlayerLocomotion::TouchesGround() const {
    return Service<engine::Physics>().CheckSphere(Object().Position() + engine::Down * GroundedOffset, GroundedRadius,
                                                  {.Layers = GroundLayers, .Ignored = &Object()});
}

void PlayerLocomotion::SetGrounded(bool value) {
    grounded = value;
    state = grounded ? PlayerLocomotionState::Grounded : PlayerLocomotionState::Airborne;
}

// False means that nothing has moved and the fallback must run. A library that failed to load is
// not tried again; an empty result concerns this frame only.
bool PlayerLocomotion::TryKernelStep() {
    if (sharedMovementKernelUnavailable)
        return false;
    const auto frame = input->ReadFrame();
    const auto axes = QuantizeStick(frame.Move);
    // The kernel works in whole units, so 4.5 m/s goes in as 4500. Building the request also uses
    // up the jump press.
    const session::MovementKernelStep request{
        .VelocityX = ToMillimeters(velocity.x),
        .VelocityY = ToMillimeters(velocity.y),
        .VelocityZ = ToMillimeters(velocity.z),
        .Forward = axes.Forward,
        .Strafe = axes.Strafe,
        .YawMilliradians = QuantizeYaw(MovementYawDegrees()),
        .Mode = frame.Sprint ? protocol::MovementModeRequest::Run : protocol::MovementModeRequest::Walk,
        .Jump = TakeJumpPress(),
        .Grounded = grounded,
        .JumpLatched = jumpLatched,
        .DeltaMillis = static_cast<std::uint16_t>(session::ToStepMillis(Time().Delta)),
    };

    std::optional<MovementKernelOutput> step;
    try {
        step = session::NativeUdpTransport::TryStepMovementKernel(request);
    } catch (const session::NativeLoadError&) {
        sharedMovementKernelUnavailable = true;
    }
    if (!step)
        return false;

    // Velocity, latch and ground contact go back in with the next request, so take them over
    // together. The kernel's own displacement is used for the move, not one worked out again from
    // the velocity.
    velocity = ToMeters(step->VelocityXMillimetersPerSecond, step->VelocityYMillimetersPerSecond,
                        step->VelocityZMillimetersPerSecond);
    jumpLatched = step->JumpLatched != 0;
    SetGrounded(step->Grounded != 0);
    controller->Move(
        ToMeters(step->DisplacementXMillimeters, step->DisplacementYMillimeters, step->DisplacementZMillimeters));
    return true;
}

// Moves by the new velocity times the frame's time: 6 m/s over 0.02 s is 0.12 m. Ground contact is
// left to the sphere check of the next frame.
void PlayerLocomotion::RunFallbackMotor() {
    velocity = Fallback.Step(
        {.Velocity = velocity, .Grounded = grounded, .YawDegrees = MovementYawDegrees(), .Seconds = Time().Delta},
        *input);
    controller->Move(velocity * Time().Delta);
}

}  // namespace quarne::player
