#pragma once

#include "engine/scene/scene_object.hpp"

/// How the components of a player know each other.
namespace quarne::player {

struct PlayerInputFrame {
    /// X to the right, Y forward.
    engine::Vec2 Move{0};
    /// Degrees of yaw and pitch for this frame; a positive Y looks up.
    engine::Vec2 Look{0};
    bool Jump = false;
    /// Counts the presses, so that a reader misses none that began and ended between two reads.
    std::uint64_t JumpPressGeneration = 0;
    bool Sprint = false;

    bool operator==(const PlayerInputFrame&) const = default;
};

enum class PlayerLocomotionState : std::uint8_t { Grounded, Airborne, SwimmingSurface, SwimmingUnderwater };

/// Speeds are in metres a second.
struct PlayerMotionSnapshot {
    engine::Vec3 VelocityWorld{0};
    engine::Vec2 MoveInput{0};
    float PlanarSpeed = 0;
    /// Relative to the present top speed, from 0 to 1.
    float NormalizedSpeed = 0;
    float VerticalVelocity = 0;
    bool Grounded = false;
    bool Sprinting = false;
    PlayerLocomotionState State = PlayerLocomotionState::Grounded;

    bool operator==(const PlayerMotionSnapshot&) const = default;
};

class IPlayerInputSource {
public:
    virtual ~IPlayerInputSource() = default;

    virtual PlayerInputFrame ReadFrame() const = 0;
    virtual void ClearGameplayInput() = 0;
};

class IPlayerMotionSource {
public:
    virtual ~IPlayerMotionSource() = default;

    virtual PlayerMotionSnapshot ReadMotionSnapshot() const = 0;
};

class IPlayerOrientationSource {
public:
    virtual ~IPlayerOrientationSource() = default;

    virtual float LookYawDegrees() const = 0;
    /// The yaw that movement input is relative to.
    virtual float MovementYawDegrees() const = 0;
    virtual void SetLookYaw(float yawDegrees) = 0;
};

class INetworkReconciliationTarget {
public:
    virtual ~INetworkReconciliationTarget() = default;

    /// Places the character without running its motor.
    virtual void ApplyReconciledSimulationPosition(engine::Vec3 correctedPosition, bool hard) = 0;
    virtual void ApplyAuthoritativeVerticalState(float verticalVelocity, bool grounded, bool jumpLatched) = 0;
    /// Drops all motion and the pending input after a discontinuity.
    virtual void ResetMotionState() = 0;
};

class INetworkCorrectionPresentation {
public:
    virtual ~INetworkCorrectionPresentation() = default;

    /// The simulated position jumped; the presentation may hide that.
    virtual void ApplySimulationCorrection(engine::Vec3 previousSimulationPosition,
                                           engine::Vec3 correctedSimulationPosition, bool hard) = 0;
    virtual void ClearCorrection() = 0;
};

class IPlayerPresentationDiscontinuityHandler {
public:
    virtual ~IPlayerPresentationDiscontinuityHandler() = default;

    /// The player was placed somewhere new: drop any smoothing instead of blending across the jump.
    virtual void OnPresentationDiscontinuity(float authoritativeYawDegrees) = 0;
};

class IPlayerLocomotion : public IPlayerOrientationSource,
                          public INetworkReconciliationTarget,
                          public IPlayerMotionSource {
public:
    virtual PlayerLocomotionState State() const = 0;
    virtual void SetSpeedMultiplier(float multiplier) = 0;
};

/// Marks a component that may run only on the local player.
class ILocalPlayerOwnedBehaviour {
public:
    virtual ~ILocalPlayerOwnedBehaviour() = default;
};

/// The nearest object wins, and on it the earliest component. Children and siblings are never looked at.
namespace PlayerComponentContracts {

template <class T>
T* FindOnSelfOrParent(const engine::SceneObject* target) {
    return target ? target->GetInParents<T>() : nullptr;
}

template <class T>
T* FindEnabledOnSelfOrParent(const engine::SceneObject* target) {
    for (; target; target = target->Parent()) {
        for (T* candidate : target->GetAll<T>()) {
            if (dynamic_cast<const engine::Component&>(*candidate).IsActiveAndEnabled())
                return candidate;
        }
    }
    return nullptr;
}

}  // namespace PlayerComponentContracts

}  // namespace quarne::player
