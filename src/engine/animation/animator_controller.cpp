/*
 * Loads an animator controller from JSON and replaces the names in it by indices and clip
 * pointers, so that a running animator looks up no names for its states and transitions. The file
 * is first read into plain records, which are then converted in a fixed order: parameters, states,
 * transitions. Each step looks names up in the results of the steps before, so the order cannot
 * change. An unknown name raises InvalidData and the load yields no controller.
 */
#include "engine/animation/animator_controller.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "engine/assets/assets.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

struct MotionRecord {
    std::string Clip;
    // Above 0 the clip follows the stride that all states of an animator share. At 0 it plays by
    // the time spent in its state.
    float Speed = 0;
    float Direction = 0;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Clip, "clip");
        json.Field(self.Speed, "speed");
        json.Field(self.Direction, "direction");
    }
};

struct StateRecord {
    std::string Name;
    std::vector<MotionRecord> Motions;
    bool Loop = true;
    // Without a name the animator reads this input as 0. The same holds for both directions.
    std::optional<std::string> Speed;
    std::optional<std::string> DirectionX;
    std::optional<std::string> DirectionY;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Name, "name");
        json.Field(self.Motions, "motions");
        json.Field(self.Loop, "loop");
        json.Field(self.Speed, "speed");
        json.Field(self.DirectionX, "directionX");
        json.Field(self.DirectionY, "directionY");
    }
};

struct TransitionRecord {
    // Empty means every state but the target.
    std::vector<std::string> From;
    std::string To;
    std::vector<std::string> When;
    std::vector<std::string> Unless;
    float After = 0;
    float Seconds = 0.2f;

    static void Describe(auto& self, auto& json) {
        json.Field(self.From, "from");
        json.Field(self.To, "to");
        json.Field(self.When, "when");
        json.Field(self.Unless, "unless");
        json.Field(self.After, "after");
        json.Field(self.Seconds, "seconds");
    }
};

struct ControllerRecord {
    Asset<Model> Animated;
    // A map iterates in the order of its keys, so parameter ids follow the names and not the file:
    // "Asleep" gets 0 and "Speed" 1, whichever is written first.
    std::map<std::string, ParameterKind> Parameters;
    std::vector<StateRecord> States;
    std::vector<TransitionRecord> Transitions;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Animated, "model");
        json.Field(self.Parameters, "parameters");
        json.Field(self.States, "states");
        json.Field(self.Transitions, "transitions");
    }
};

// Serves parameters, states and clips alike, as each has a `Name`. If a name occurs twice, the
// first item wins.
template <class T>
std::size_t IndexByName(const std::vector<T>& items, const std::string& name, std::string_view kind) {
    const auto found = std::ranges::find(items, name, &T::Name);
    if (found == items.end())
        throw base::InvalidData(base::Format("There is no {0} '{1}'.", kind, name));
    return found - items.begin();
}

// The controller must already have its model and parameters.
void AddState(const StateRecord& record, AnimatorController& controller) {
    if (record.Motions.empty())
        throw base::InvalidData(base::Format("The state '{0}' has no motion.", record.Name));
    const auto parameter = [&](const std::optional<std::string>& name) {
        return name ? std::optional(IndexByName(controller.Parameters, *name, "parameter")) : std::nullopt;
    };
    AnimatorController::State state{.Name = record.Name,
                                    .Loops = record.Loop,
                                    .Speed = parameter(record.Speed),
                                    .DirectionX = parameter(record.DirectionX),
                                    .DirectionY = parameter(record.DirectionY)};
    const auto& clips = controller.Animated->Clips;
    // The motions point into the clips of the model, which the controller holds on to. Its
    // `Animated` must therefore not be exchanged once states exist. The direction is kept as a
    // turn away from 0 degrees, which is forwards as the animator measures it.
    for (const auto& [clip, speed, direction] : record.Motions)
        state.Motions.push_back({&clips[IndexByName(clips, clip, "clip")], speed, DeltaAngle(0, direction)});
    std::ranges::sort(state.Motions, {}, &Motion::Speed);
    controller.States.push_back(std::move(state));
}

// Indices of states are final here, because no state is added or moved after the first transition.
void AddTransition(const TransitionRecord& record, AnimatorController& controller) {
    auto& states = controller.States;
    AnimatorController::Transition transition{
        .To = IndexByName(states, record.To, "state"), .After = record.After, .Seconds = record.Seconds};
    for (const auto& name : record.When)
        transition.When.push_back(IndexByName(controller.Parameters, name, "parameter"));
    for (const auto& name : record.Unless)
        transition.Unless.push_back(IndexByName(controller.Parameters, name, "parameter"));

    // Each source state gets its own copy. Appending keeps the order of the file among the exits
    // of a state, and that order decides which transition is taken when several apply.
    for (const auto& name : record.From)
        states[IndexByName(states, name, "state")].Exits.push_back(transition);
    // With the states "Move" and "Sleep", a transition to "Move" without sources lands in the
    // exits of "Sleep" alone. A state that should exit to itself has to be named as a source.
    for (auto& state : states) {
        if (record.From.empty() && state.Name != record.To)
            state.Exits.push_back(transition);
    }
}

}  // namespace

Asset<AnimatorController> AnimatorController::Load(const AssetFile& file) {
    const auto record = file.ReadJson<ControllerRecord>();
    if (!record.Animated || record.States.empty())
        throw base::InvalidData("An animator controller needs a model and a state.");

    auto controller = std::make_shared<AnimatorController>();
    controller->Animated = record.Animated;
    for (const auto& [name, kind] : record.Parameters)
        controller->Parameters.push_back({name, kind});
    // States keep their order in the file, which makes the first one the start.
    for (const auto& state : record.States)
        AddState(state, *controller);
    for (const auto& transition : record.Transitions)
        AddTransition(transition, *controller);
    return controller;
}

std::optional<AnimatorController::ParameterId> AnimatorController::FindParameter(std::string_view name,
                                                                                 ParameterKind kind) const {
    // `Load` fills the parameters from a map, so a name occurs once and a match of the wrong kind
    // ends the search.
    const auto found = std::ranges::find(Parameters, name, &Parameter::Name);
    if (found == Parameters.end() || found->Kind != kind)
        return std::nullopt;
    return found - Parameters.begin();
}

}  // namespace quarne::engine
