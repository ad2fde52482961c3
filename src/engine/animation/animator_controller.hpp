#pragma once

#include "engine/animation/model.hpp"
#include "engine/animation/motion_blend.hpp"

#include <optional>

namespace quarne::engine {

/// A trigger counts only the next time that the animator runs.
enum class ParameterKind { Float, Bool, Trigger };

/// An asset: which clips of a model play for which values of its parameters. It starts in its first state.
///
///     { "model": "Models/wolf", "parameters": { "Speed": "Float", "Asleep": "Bool" },
///       "states": [ { "name": "Move", "speed": "Speed",
///                     "motions": [ { "clip": "Idle" }, { "clip": "Trot", "speed": 3, "direction": 0 } ] },
///                   { "name": "Sleep", "loop": false, "motions": [ { "clip": "LieDown" } ] } ],
///       "transitions": [ { "from": ["Move"], "to": "Sleep", "when": ["Asleep"], "seconds": 0.3 },
///                        { "to": "Move", "unless": ["Asleep"], "after": 2 } ] }
///
/// "directionX" and "directionY" of a state name two more parameters, to the right and forwards. A transition without
/// "from" leaves any other state. Of the transitions that apply, the first is taken.
struct AnimatorController {
    static constexpr std::string_view Extension = ".animator.json";
    static Asset<AnimatorController> Load(const AssetFile& file);

    /// An index into `Parameters`.
    using ParameterId = std::size_t;

    struct Parameter {
        std::string Name;
        ParameterKind Kind = ParameterKind::Float;
    };

    struct Transition {
        std::size_t To = 0;
        /// All of the first must be set, and none of the second. A float is set unless it is 0.
        std::vector<ParameterId> When;
        std::vector<ParameterId> Unless;
        /// The least time spent in the state before, in seconds.
        float After = 0;
        /// The length of the cross-fade.
        float Seconds = 0;
    };

    struct State {
        std::string Name;
        /// Sorted by speed.
        std::vector<Motion> Motions;
        /// Otherwise clips that stay in place hold their last pose.
        bool Loops = true;
        std::optional<ParameterId> Speed;
        std::optional<ParameterId> DirectionX;
        std::optional<ParameterId> DirectionY;
        std::vector<Transition> Exits;
    };

    /// Empty unless a parameter has both that name and that kind.
    std::optional<ParameterId> FindParameter(std::string_view name, ParameterKind kind) const;

    Asset<Model> Animated;
    std::vector<Parameter> Parameters;
    std::vector<State> States;
};

}  // namespace quarne::engine
