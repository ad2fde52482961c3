/*
 * Builds the human's clips from formulas. Clips hands pose functions to SampleClip, which calls
 * them with phases from 0 to 1; each call starts a new Figure, turns the trunk, sets arms and legs
 * and returns the finished pose. In the air and in water the legs are turned by angles, while on
 * the ground they are placed by where the sole goes. Placing reads the pose made so far, so the
 * hips have to be set before the feet.
 */
#include "bake/characters/human.hpp"
#include "base/format.hpp"

namespace quarne::bake::human {

namespace {

constexpr vec3 Ahead{0, 0, 1};
/// Where a foot rolls over, seen from its ankle.
constexpr vec3 Toe{0, -AnkleHeight, 0.16f};
constexpr vec3 Heel{0, -AnkleHeight, -0.06f};
constexpr int DegreesBetweenDirections = 45;

/// Lengths are in metres and angles in degrees.
struct Gait {
    std::string_view Name;
    Footfall Steps;
    /// How far the hips are lowered, and how far they rise above that while a foot is under them.
    float Crouch;
    float Bob;
    float Lean;
    float ArmSwing;
    float ElbowBend;
    /// How far behind the hips the middle of a stance lies.
    float Trail;
};

// A cycle covers 2.5 * 0.72 = 1.8 m, of which 0.48, or 0.864 m, passes under a standing foot. With
// the feet half a cycle apart, both are off the ground twice a cycle, for 0.02 of it each time.
constexpr Gait Walk{.Name = "Walk",
                    .Steps = {.Speed = 2.5f, .CycleSeconds = 0.72f, .StanceShare = 0.48f, .Lift = 0.09f},
                    .Crouch = 0.042f,
                    .Bob = 0.026f,
                    .Lean = 5,
                    .ArmSwing = 28,
                    .ElbowBend = 28,
                    .Trail = 0.08f};

// The negative Bob turns the bounce round: the hips are lowest, at -0.08 m, in the middle of a
// stance and highest, at -0.01 m, between two stances.
constexpr Gait Run{.Name = "Run",
                   .Steps = {.Speed = 6, .CycleSeconds = 0.62f, .StanceShare = 0.22f, .Lift = 0.34f},
                   .Crouch = 0.045f,
                   .Bob = -0.035f,
                   .Lean = 14,
                   .ArmSwing = 48,
                   .ElbowBend = 88,
                   .Trail = 0.13f};

/// A pose that is being put together.
struct Figure {
    /// `forwards` swings the arm ahead and `outwards` away from the body.
    void SetArm(const Side& side, float forwards, float outwards, float elbow) {
        // A positive pitch swings what hangs backwards, hence the minus signs here and at the
        // elbow. The knee bends the other way and keeps its sign.
        Result[side.UpperArm].Rotation = Turn(-forwards, 0, side.Sign * outwards);
        Result[side.Forearm].Rotation = Turn(-elbow, side.Sign * -12);
    }

    void SetLeg(const Side& side, float forwards, float outwards, float knee, float toesDown) {
        Result[side.Thigh].Rotation = Turn(-forwards, 0, side.Sign * outwards);
        Result[side.Shin].Rotation = Turn(knee);
        Result[side.Foot].Rotation = Turn(toesDown);
    }

    /// Puts a sole at a place, rolled onto its toe or, below 0, onto its heel.
    void PlantFoot(const Side& side, vec3 sole, float yaw, float roll = 0) {
        const auto pivot = roll > 0 ? Toe : Heel;
        // Moves the ankle so that the pivot stays where it is on a flat foot while the rest turns
        // about it. At roll 0 the bracket is zero, so changing from heel to toe there makes no
        // jump.
        const auto ankle = sole + vec3(0, AnkleHeight, 0) + Turn(0, yaw) * (pivot - Turn(roll) * pivot);
        // PlaceLeg works out the hip's place from Result, so moving a joint above the thigh after
        // this would drag the foot along.
        PlaceLeg(Skeleton, side.Thigh, ankle, Turn(0, yaw * 0.8f) * Ahead, Turn(roll, yaw), Result);
    }

    void Stand() {
        for (const auto& side : {Left, Right})
            PlantFoot(side, {side.Sign * 0.125f, 0, side.Sign * -0.025f}, side.Sign * 10);
    }

    std::vector<Joint> Skeleton = Joints();
    // Has to be declared after Skeleton, since members are initialised in that order and this one
    // needs its size.
    Pose Result = Pose(Skeleton.size());
};

// Phase is multiplied by whole numbers in each wave, so the last frame equals the first and the
// clip loops. Two breaths fall on one sway. The feet are planted last and stay put while the hips
// move over them.
Pose Idle(float phase) {
    const float breath = Wave(2 * phase);
    const float sway = Wave(phase);
    Figure figure;
    figure.Result[Hips] = {Turn(0, 2 * sway, 1.2f * sway), {0.014f * sway, -0.008f, 0}};
    figure.Result[Spine].Rotation = Turn(1, 0, -1.5f * sway);
    figure.Result[Chest].Rotation = Turn(-1 - 1.2f * breath);
    figure.Result[Head].Rotation = Turn(1 + breath, 7 * Wave(phase + 0.3f));
    for (const auto& side : {Left, Right})
        figure.SetArm(side, -3 - breath, 6 + breath, 15 + 2 * breath);
    figure.Stand();
    return figure.Result;
}

/// The hips turn towards the way while the head keeps looking ahead. Backwards is forwards played in reverse.
Pose Stride(const Gait& gait, float direction, float cycle) {
    const bool backwards = std::abs(direction) > 90;
    // Brings the heading within 90 degrees of ahead: 135 becomes -45 and 180 becomes 0. The knees
    // then bend forwards in the model's space, which PlaceLeg needs to choose the side of its
    // hinge.
    const float heading = backwards ? direction - std::copysign(180.0f, direction) : direction;
    const float phase = backwards ? -cycle : cycle;
    const float lean = gait.Lean * (backwards ? 0.2f : 1);
    const float twist = gait.ArmSwing * 0.2f * Wave(phase);

    Figure figure;
    // The shares of the heading in hips, spine, chest and head add up to zero, as do those of the
    // twist. At a heading of 45 the yaw goes from 31.5 to 21.6, 11.7 and 0. The lean keeps 0.3 of
    // itself at the head.
    figure.Result[Hips] = {Turn(lean * 0.6f, heading * 0.7f - twist),
                           {0, gait.Bob * Wave(2 * phase + 0.25f) - gait.Crouch, 0}};
    figure.Result[Spine].Rotation = Turn(lean * 0.3f, heading * -0.22f + twist);
    figure.Result[Chest].Rotation = Turn(lean * 0.1f, heading * -0.22f + twist);
    figure.Result[Head].Rotation = Turn(lean * -0.7f, heading * -0.26f - twist);

    for (const auto& side : {Left, Right}) {
        // The two sides run half a cycle apart. Sums above 1 and the negative phases of walking
        // backwards are fine, as Footfall keeps only the fraction.
        const float own = side.Sign < 0 ? phase : phase + 0.5f;
        const float swing = Wave(own);
        // The arm is furthest forwards a quarter cycle after the middle of its own leg's stance,
        // when that leg trails. Taking off 0.25 moves the swing back: walking, it runs from -35 to
        // 21 degrees.
        figure.SetArm(side, gait.ArmSwing * (swing - 0.25f), 8, gait.ElbowBend + 14 * swing);

        const auto track = vec3(side.Sign * LegSpread * 0.85f, 0, -gait.Trail) + gait.Steps.Offset(own);
        // Lands on the heel with the toes 16 degrees up, lies flat from stage -0.6 to 0.1, then
        // rolls over the toe. Stages -1 and 2 are the same moment, so their values must agree.
        const float roll =
            Curve(gait.Steps.Stage(own), {{-1, -16}, {-0.6f, 0}, {0.1f, 0}, {1, 48}, {1.25f, 60}, {2, -16}});
        figure.PlantFoot(side, Turn(0, heading) * track, heading * 0.85f + side.Sign * 4, roll);
    }
    return figure.Result;
}

Pose Jump(float phase) {
    // Curve holds its last value, so the pose stands still from phase 0.8 on. The clip ends in
    // another pose than it starts with and is no loop.
    const float tuck = Curve(phase, {{0, 0.15f}, {0.8f, 1}});
    Figure figure;
    figure.Result[Hips].Rotation = Turn(6 * tuck);
    figure.Result[Spine].Rotation = Turn(8 * tuck - 4);
    figure.Result[Head].Rotation = Turn(-8);
    figure.SetLeg(Left, 66 * tuck, 4, 88 * tuck, 25);
    figure.SetLeg(Right, 22 * tuck - 16, 4, 70 * tuck, 40);
    figure.SetArm(Left, -35 * tuck, 24, 45);
    figure.SetArm(Right, 55 * tuck, 18, 75);
    return figure.Result;
}

Pose Fall(float phase) {
    Figure figure;
    figure.Result[Spine].Rotation = Turn(7);
    figure.Result[Head].Rotation = Turn(10);
    for (const auto& side : {Left, Right}) {
        const float flail = side.Sign * Wave(phase);
        // The outward part runs a quarter cycle ahead of the forward part, which carries the hands
        // round in loops instead of to and fro.
        figure.SetArm(side, 12 + 12 * flail, 58 + 8 * side.Sign * Wave(phase + 0.25f), 38);
        figure.SetLeg(side, 22 - side.Sign * 10 + 7 * flail, 7, 42 + 8 * flail, 18);
    }
    return figure.Result;
}

Pose Land(float phase) {
    // Starts half sunk, is deepest at 0.3 of the clip and ends nearly upright. The planted feet
    // turn the drop of up to 0.17 m into bent knees.
    const float depth = Curve(phase, {{0, 0.5f}, {0.3f, 1}, {1, 0.05f}});
    Figure figure;
    figure.Result[Hips] = {Turn(16 * depth), vec3(0, -0.17f, -0.07f) * depth};
    figure.Result[Spine].Rotation = Turn(10 * depth);
    figure.Result[Head].Rotation = Turn(-14 * depth);
    for (const auto& side : {Left, Right})
        figure.SetArm(side, 25 * depth, 8 + 16 * depth, 15 + 30 * depth);
    figure.Stand();
    return figure.Result;
}

Pose TreadWater(float phase) {
    Figure figure;
    figure.Result[Hips] = {Turn(12), {0, 0.015f * Wave(phase), -0.08f}};
    figure.Result[Head].Rotation = Turn(-14);
    for (const auto& side : {Left, Right}) {
        // Set directly because SetArm has no yaw. The roll acts first and lifts the arm 66 degrees
        // sideways, then the yaw sweeps it level, between 5 and 55 degrees ahead of straight out.
        figure.Result[side.UpperArm].Rotation = Turn(0, side.Sign * (25 * Wave(phase) - 30), side.Sign * 66);
        figure.Result[side.Forearm].Rotation = Turn(-35 + 20 * Wave(phase - 0.15f));
        figure.SetLeg(side, 36 + 20 * side.Sign * Wave(phase), 12, 58 + 26 * side.Sign * Wave(phase + 0.2f), 30);
    }
    return figure.Result;
}

/// The breaststroke, with the head as high as when treading water.
Pose Swim(float phase) {
    const float pull = Curve(phase, {{0.15f, 0}, {0.55f, 1}, {0.7f, 1}, {1, 0}});
    const float sweep = Curve(phase, {{0.1f, 0}, {0.4f, 1}, {0.75f, 0}});
    const float fold = Curve(phase, {{0.25f, 0}, {0.68f, 1}, {1, 0}});
    // At 1 the legs are drawn up, with 42 degrees at the hip and 106 at the knee; at 0 they are
    // stretched with pointed toes. The first and last keys share 0.25 to close the loop.
    const float kick = Curve(phase, {{0, 0.25f}, {0.1f, 0}, {0.5f, 0}, {0.8f, 1}, {1, 0.25f}});
    Figure figure;
    figure.Result[Hips] = {Turn(72 - 6 * pull), {0, 0.2f, -0.35f}};
    figure.Result[Chest].Rotation = Turn(-10 - 5 * pull);
    // Makes up for hips and chest: the three pitches add up to 16 degrees without pull and 13 at
    // full pull, so the face hardly nods.
    figure.Result[Head].Rotation = Turn(-46 + 8 * pull);
    for (const auto& side : {Left, Right}) {
        figure.SetArm(side, 148 - 105 * pull, 58 * sweep - 6, 6 + 105 * fold);
        figure.SetLeg(side, 46 * kick - 4, 3 + 24 * kick, 6 + 100 * kick, 55 - 60 * kick);
    }
    return figure.Result;
}

}  // namespace

std::vector<Clip> Clips() {
    std::vector clips{SampleClip("Idle", 7, Idle),    SampleClip("Jump", 0.4f, Jump),
                      SampleClip("Fall", 0.9f, Fall), SampleClip("Land", 0.35f, Land),
                      SampleClip("Swim", 1.3f, Swim), SampleClip("TreadWater", 1.6f, TreadWater)};
    for (const auto& gait : {Walk, Run}) {
        // Runs from 180 down to -135, eight directions for each gait. -180 is left out because it
        // is the same way as 180.
        for (int direction = 180; direction > -180; direction -= DegreesBetweenDirections) {
            clips.push_back(
                SampleClip(base::Format("{0} {1}", gait.Name, direction), gait.Steps.CycleSeconds,
                           [&](float phase) { return Stride(gait, static_cast<float>(direction), phase); }));
        }
    }
    return clips;
}

}  // namespace quarne::bake::human
