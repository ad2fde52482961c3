/*
 * Plays the states of an animator controller and turns them into joint matrices for skinned
 * renderers. Creation starts the first state, the first frame collects the renderers and poses
 * them once, and each later run, unless culling holds it back, takes at most one transition,
 * advances time and poses what is seen. The list of playbacks carries this from step to step: its
 * last entry is the present state, those before it fade out, and their weights add up to 1.
 * Advancing has to come before posing, because posing reads the blends that advancing computes.
 */
#include "engine/animation/animator.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

/// A clip with less weight than this moves no joint visibly.
constexpr float SmallestWeight = 1e-4f;
/// A damped value this close to its target has arrived.
constexpr float SmallestGap = 0.005f;
/// In degrees a second. A sudden reversal passes through the directions between instead of snapping.
constexpr float TurnRate = 900;
/// Within this many metres of the camera an animator runs every frame. Further away it rests in between.
constexpr float FullRateDistance = 20;
// At 70 metres the rest is (70 - 20) * 0.0012 = 0.06 seconds. From about 124 metres on,
// LongestRest caps it.
constexpr float RestSecondsPerMetre = 0.0012f;
constexpr float LongestRest = 0.125f;

/// Service: the working memory that all animators share, and a count that keeps a crowd from breathing in step.
struct AnimatorWorkshop {
    PoseMixer Mixer;
    std::vector<Mat4> Placed;
    int AnimatorsMade = 0;
};

float RestSecondsAt(const SceneObject& object) {
    const auto* camera = Camera::Frontmost(object.GetEngine());
    // Without a camera the distance counts as 0, so the clamp gives no rest and the animator runs
    // every frame.
    const float distance = camera ? glm::distance(camera->Object().Position(), object.Position()) : 0;
    return Clamp((distance - FullRateDistance) * RestSecondsPerMetre, 0, LongestRest);
}

}  // namespace

std::optional<Animator::ParameterId> Animator::FindParameter(std::string_view name, ParameterKind kind) const {
    return controller ? controller->FindParameter(name, kind) : std::nullopt;
}

void Animator::SetFloat(ParameterId parameter, float value, float dampTime, float seconds) {
    if (!std::isfinite(value))
        return;
    // The gap shrinks by e^(-seconds / dampTime): on the way from 0 to 10 with both times at 0.1,
    // 3.68 are left and the value becomes 6.32. Decay alone would hardly ever arrive, and a float
    // that is not quite 0 still counts as set in a transition, so a small gap is closed at once.
    const float gap = dampTime > 0 ? (values[parameter] - value) * std::exp(-seconds / dampTime) : 0;
    values[parameter] = std::abs(gap) < SmallestGap ? value : value + gap;
}

std::string_view Animator::StateName() const {
    return playing.empty() ? std::string_view() : playing.back().State->Name;
}

void Animator::OnCreate() {
    if (!controller)
        return;
    const auto& first = controller->States.front();
    // Steps of the golden ratio spread the fractions evenly. The third animator with a looping
    // first state starts 2 * 1.618 = 3.236 seconds in, with a stride of 0.236.
    const double headStart = first.Loops ? Service<AnimatorWorkshop>().AnimatorsMade++ * std::numbers::phi : 0;
    values.resize(controller->Parameters.size());
    // A state is in the list at most once, so it never outgrows this.
    playing.reserve(controller->States.size());
    playing.push_back({.State = &first, .Weight = 1, .Seconds = headStart});
    stride = static_cast<float>(std::fmod(headStart, 1));
}

void Animator::OnFirstFrame() {
    if (!controller)
        return SetEnabled(false);
    for (auto* renderer : Object().GetAllInChildren<SkinnedRenderer>(Search::All))
        renderers.emplace_back(renderer);
    // No time passes here, but the blends must be computed before the first pose.
    Advance(0);
    Pose();
}

void Animator::OnLateUpdate() {
    const double now = Time().Now;
    if (now < nextRun || !controller)
        return;
    // Equal times mean that the last run asked for no rest, so the frame's own delta counts. After
    // a rest it is the whole time since the last run, or clips would play too slowly.
    const auto seconds = nextRun > lastRun ? static_cast<float>(now - lastRun) : Time().Delta;
    // The stride is as good as random, which keeps a distant crowd from waking in the same frame.
    const float rest = RestSecondsAt(Object()) * Lerp(0.75f, 1.25f, stride);
    lastRun = now;
    nextRun = Culling == AnimatorCulling::AlwaysAnimate ? now : now + rest;

    const bool seen = Culling == AnimatorCulling::AlwaysAnimate || std::ranges::any_of(renderers, [](const auto& each) {
                          return each && (each->UpdateWhenOffscreen || each->IsVisible());
                      });
    if (seen || Culling != AnimatorCulling::CullCompletely) {
        // The transition comes first, so that a new state gets its weight and blend in this same
        // run.
        TakeTransition();
        Advance(seconds);
    }
    if (seen)
        Pose();
    // Triggers end with the run, even if culling skipped the transitions. A resting animator
    // returns before this point, so a trigger set meanwhile waits for the next run.
    for (std::size_t parameter = 0; parameter < values.size(); ++parameter) {
        if (controller->Parameters[parameter].Kind == ParameterKind::Trigger)
            values[parameter] = 0;
    }
}

void Animator::TakeTransition() {
    const auto isSet = [&](ParameterId parameter) { return values[parameter] != 0; };
    const auto& exits = playing.back().State->Exits;
    const auto taken = std::ranges::find_if(exits, [&](const AnimatorController::Transition& exit) {
        return playing.back().Seconds >= exit.After && std::ranges::all_of(exit.When, isSet) &&
               std::ranges::none_of(exit.Unless, isSet);
    });
    if (taken == exits.end())
        return;
    // A state that has not faded out yet comes back from where it is.
    const auto* next = &controller->States[taken->To];
    if (const auto fading = std::ranges::find(playing, next, &Playback::State); fading != playing.end())
        std::rotate(fading, fading + 1, playing.end());
    else
        playing.push_back({.State = next});
    fadeSeconds = taken->Seconds;
}

void Animator::Advance(float seconds) {
    Fade(seconds);
    const auto valueOf = [&](std::optional<ParameterId> parameter) { return parameter ? values[*parameter] : 0; };
    for (auto& playback : playing) {
        const auto& state = *playback.State;
        // With both values at 0 the last direction stays. Passing x first measures the angle from
        // forwards: (0, 1) is 0 degrees and (1, 0) is 90.
        if (const Vec2 way(valueOf(state.DirectionX), valueOf(state.DirectionY)); way != Vec2(0)) {
            const float turn = DeltaAngle(playback.Direction, std::atan2(way.x, way.y) * RadiansToDegrees);
            // This still reads the blend of the previous run, so it has to precede the new blend
            // below. A standing state takes its direction at once. A moving one turns by 15
            // degrees in a frame of 1/60 second.
            const bool standing = playback.Blend.CyclesPerSecond == 0;
            playback.Direction += standing ? turn : MoveTowards(0, turn, TurnRate * seconds);
        }
        playback.Blend = MotionBlend::Of(state.Motions, valueOf(state.Speed), playback.Direction);
        playback.Seconds += seconds;
        // Each state adds its cycle rate by weight, so the pace shifts smoothly during a
        // cross-fade.
        stride = Repeat(stride + playback.Weight * playback.Blend.CyclesPerSecond * seconds, 1);
    }
}

void Animator::Fade(float seconds) {
    if (playing.size() == 1)
        return;
    // With more than one playback the last weighs less than 1, so the division below never meets
    // 0.
    const float before = playing.back().Weight;
    const float after = fadeSeconds > 0 ? std::min(1.0f, before + seconds / fadeSeconds) : 1;
    if (after == 1)
        playing.erase(playing.begin(), playing.end() - 1);
    // The others share what the last one leaves. When it goes from 0.25 to 0.5, a state at 0.75 is
    // scaled by 0.5 / 0.75 and ends at 0.5.
    for (auto& playback : playing)
        playback.Weight *= (1 - after) / (1 - before);
    playing.back().Weight = after;
}

void Animator::Pose() {
    const auto& skeleton = controller->Animated->Rig;
    auto& workshop = Service<AnimatorWorkshop>();
    workshop.Mixer.Begin(skeleton);
    for (const auto& playback : playing) {
        for (const auto& [motion, weight] : playback.Blend.Shares) {
            if (weight * playback.Weight < SmallestWeight)
                continue;
            // A looping clip of 2 seconds is at 0.5 after 5 seconds. The fraction is taken in
            // double, which keeps it precise after hours of play.
            const double plays = playback.Seconds / motion->Clip->Seconds;
            const auto inPlace = static_cast<float>(playback.State->Loops ? plays - std::floor(plays) : plays);
            workshop.Mixer.Add(*motion->Clip, motion->Speed > 0 ? stride : inPlace, weight * playback.Weight);
        }
    }
    skeleton.Place(workshop.Mixer.Finish(), workshop.Placed);

    const std::vector<Mat4>* palette = nullptr;
    // The first live renderer has its matrices computed, and the others copy them, since all
    // follow the same skeleton.
    for (const auto& renderer : renderers) {
        if (renderer && palette) {
            renderer->JointMatrices = *palette;
        } else if (renderer) {
            skeleton.Bind(workshop.Placed, renderer->JointMatrices);
            palette = &renderer->JointMatrices;
        }
    }
}

}  // namespace quarne::engine
