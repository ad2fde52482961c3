#pragma once

#include "engine/animation/animator_controller.hpp"
#include "engine/scene/component.hpp"

namespace quarne::engine {

class SkinnedRenderer;

/// What an animator leaves undone while none of its renderers is drawn.
enum class AnimatorCulling { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

/// Runs a controller on scaled time, and bends the skinned renderers on and below its object in its first frame.
/// Unless it must always animate, it runs less often the further it is from the camera, down to about 8 Hz.
class Animator final : public Component {
public:
    using ParameterId = AnimatorController::ParameterId;

    AnimatorCulling Culling = AnimatorCulling::CullUpdateTransforms;

    explicit Animator(Asset<AnimatorController> rules = {}) : controller(std::move(rules)) {}

    std::optional<ParameterId> FindParameter(std::string_view name, ParameterKind kind) const;
    /// A bool or a trigger is 0 or 1.
    float Value(ParameterId parameter) const { return values[parameter]; }
    /// With a damp time, about two thirds of the way to the value are covered in that time.
    void SetFloat(ParameterId parameter, float value, float dampTime = 0, float seconds = 0);
    void SetBool(ParameterId parameter, bool value) { values[parameter] = value ? 1 : 0; }
    void SetTrigger(ParameterId parameter) { values[parameter] = 1; }

    /// The scaled time before which it rests, and looks at no parameter.
    double NextRun() const { return nextRun; }

    /// The state that plays or is being faded to.
    std::string_view StateName() const;

    static void Describe(auto& self, auto& json) {
        json.Field(self.controller, "controller");
        json.Field(self.Culling, "culling");
    }

private:
    /// A state that is playing, or fading out.
    struct Playback {
        const AnimatorController::State* State = nullptr;
        float Weight = 0;
        double Seconds = 0;
        float Direction = 0;
        MotionBlend Blend;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    void TakeTransition();
    void Advance(float seconds);
    void Fade(float seconds);
    void Pose();

    double nextRun = 0;
    double lastRun = 0;
    Asset<AnimatorController> controller;
    std::vector<float> values;
    /// The present state comes last.
    std::vector<Playback> playing;
    float fadeSeconds = 0;
    /// Where in their cycle the moving clips of all states are, so that a cross-fade keeps the step.
    float stride = 0;
    std::vector<Handle<SkinnedRenderer>> renderers;
};

}  // namespace quarne::engine
