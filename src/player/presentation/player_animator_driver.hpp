#pragma once

#include "engine/animation/animator.hpp"
#include "player/execution_order.hpp"
#include "player/player_contracts.hpp"

namespace quarne::player {

class LocalPlayerInputBridge;
class PlayerModelBinding;

/// Turns the motion of a character, local or remote, into the parameters of its animator.
/// A parameter that the animator does not declare under that name and kind is left out.
class PlayerAnimatorDriver final : public engine::Component {
public:
    PlayerAnimatorDriver();

    static void Describe(auto& self, auto& json) {
        json.Field(self.animator, "animator");
        json.Field(self.modelBinding, "modelBinding");
        json.Field(self.autoFindAnimatorInChildren, "autoFindAnimatorInChildren");
        json.Field(self.speedDampTime, "speedDampTime");
        json.Field(self.directionDampTime, "directionDampTime");
        json.Field(self.airborneVelocityThreshold, "airborneVelocityThreshold");
        for (std::size_t index = 0; index < Parameters.size(); ++index)
            json.Field(self.parameterNames[index], Parameters[index].Field);
    }

private:
    struct Parameter {
        /// The field of a template that renames it. A blank name switches it off.
        std::string_view Field;
        std::string_view DefaultName;
        engine::ParameterKind Kind;
    };

    static constexpr std::array<Parameter, 13> Parameters{{
        {"speedParameter", "Speed", engine::ParameterKind::Float},
        {"normalizedSpeedParameter", "NormalizedSpeed", engine::ParameterKind::Float},
        {"moveXParameter", "MoveX", engine::ParameterKind::Float},
        {"moveYParameter", "MoveY", engine::ParameterKind::Float},
        {"verticalVelocityParameter", "VerticalVelocity", engine::ParameterKind::Float},
        {"landingSpeedParameter", "LandingSpeed", engine::ParameterKind::Float},
        {"groundedParameter", "Grounded", engine::ParameterKind::Bool},
        {"sprintingParameter", "Sprinting", engine::ParameterKind::Bool},
        {"swimmingParameter", "Swimming", engine::ParameterKind::Bool},
        {"jumpingParameter", "Jumping", engine::ParameterKind::Bool},
        {"freeFallParameter", "FreeFall", engine::ParameterKind::Bool},
        {"jumpTriggerParameter", "Jump", engine::ParameterKind::Trigger},
        {"landTriggerParameter", "Land", engine::ParameterKind::Trigger},
    }};

    /// A place in `Parameters`.
    enum class Slot {
        Speed,
        NormalizedSpeed,
        MoveX,
        MoveY,
        VerticalVelocity,
        LandingSpeed,
        Grounded,
        Sprinting,
        Swimming,
        Jumping,
        FreeFall,
        Jump,
        Land
    };

    void OnEnable() override { previous.reset(); }
    void OnUpdate() override;

    PlayerMotionSnapshot ReadMotion() const;
    void ResolveMotionSource();
    void ResolveAnimator();
    void Drive(const PlayerMotionSnapshot& now, const PlayerMotionSnapshot& before);
    void SetFloat(Slot slot, float value, float dampTime = 0);
    void SetBool(Slot slot, bool value);
    void Fire(Slot slot);

    /// It rests while a distant animator does, and then damps over the whole time that has passed.
    double restsUntil = 0;
    float undrivenSeconds = 0;
    float drivenSeconds = 0;

    engine::Handle<engine::Animator> animator;
    engine::Handle<PlayerModelBinding> modelBinding;
    bool autoFindAnimatorInChildren = true;
    float speedDampTime = 0.08f;
    float directionDampTime = 0.06f;
    /// The vertical speed that counts as jumping or falling, in metres a second.
    float airborneVelocityThreshold = 0.15f;

    engine::Handle<IPlayerMotionSource> motionSource;
    engine::Handle<engine::Component> motionBehaviour;
    engine::Handle<LocalPlayerInputBridge> bridge;
    std::optional<PlayerMotionSnapshot> previous;
    /// The animator that `parameterIds` belong to.
    engine::Handle<engine::Animator> cachedAnimator;
    std::array<std::optional<engine::Animator::ParameterId>, Parameters.size()> parameterIds;
    std::vector<std::string> parameterNames;
};

}  // namespace quarne::player
