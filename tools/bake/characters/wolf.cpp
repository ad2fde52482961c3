/*
 * Builds the wolf: its skeleton, a near and a far mesh and three clips. The table of legs ties
 * these together, as it gives the joints their places, the limbs their shape and the gaits their
 * timing. Joint numbers are written into that table and the enum, so they have to agree with the
 * order in which Joints lists them. In each pose the body is moved first and the paws are placed
 * after it, because the legs are solved from where the body is.
 */
#include "bake/characters/wolf.hpp"

#include "bake/characters/posing.hpp"

namespace quarne::bake {

namespace {

constexpr vec3 Coat = HexColor(0x8C8479);
constexpr vec3 Saddle = HexColor(0x57524E);
constexpr vec3 Cream = HexColor(0xDDD3C0);
constexpr vec3 Dark = HexColor(0x1E1B1A);
constexpr vec3 Amber = HexColor(0xE0A526);

constexpr vec3 Ahead{0, 0, 1};
constexpr float PawHeight = 0.05f;

// Matches the first five entries of Joints. The count that ends it is the number of the first leg
// joint.
enum TrunkJoint { Body, Neck, Head, Tail, TailTip, TrunkJointCount };

struct Leg {
    std::string_view Name;
    vec3 Top;
    /// Where in the cycle of each gait it is.
    float WalkPhase;
    float TrotPhase;
    // The number of the leg's first joint. Its lower joint and paw follow directly, as PlaceLeg
    // expects, so the numbers in the table go up by 3.
    int Upper;

    bool IsHind() const { return Top.z < 0; }
};

// Phases are added to that of the clip, and a paw is in the middle of its stance where the sum is
// whole. Walking, this gives left fore at 0, right hind at 0.2, right fore at 0.5 and left hind at
// 0.7. Trotting, diagonal pairs step together, as 1 counts the same as 0.
constexpr Leg Legs[] = {{"LeftFore", {-0.1f, 0.66f, 0.3f}, 0, 0, TrunkJointCount},
                        {"RightFore", {0.1f, 0.66f, 0.3f}, 0.5f, 0.5f, TrunkJointCount + 3},
                        {"LeftHind", {-0.095f, 0.68f, -0.38f}, 0.3f, 0.5f, TrunkJointCount + 6},
                        {"RightHind", {0.095f, 0.68f, -0.38f}, 0.8f, 1, TrunkJointCount + 9}};

constexpr float KneeHeight = 0.29f;

std::vector<Joint> Joints() {
    std::vector<Joint> joints{{"Body", -1, {0, 0.68f, 0}},
                              {"Neck", Body, {0, 0.74f, 0.38f}},
                              {"Head", Neck, {0, 0.88f, 0.6f}},
                              {"Tail", Body, {0, 0.75f, -0.5f}},
                              {"TailTip", Tail, {0, 0.62f, -0.7f}}};
    for (const auto& leg : Legs) {
        const std::string name(leg.Name);
        // The three joints share x and z, so the leg hangs straight down at rest, which PlaceLeg
        // relies on.
        joints.insert(joints.end(), {{name + "Upper", Body, leg.Top},
                                     {name + "Lower", leg.Upper, {leg.Top.x, KneeHeight, leg.Top.z}},
                                     {name + "Paw", leg.Upper + 1, {leg.Top.x, PawHeight, leg.Top.z}}});
    }
    return joints;
}

/// The far level keeps every second ring, and the last.
Tube AtDetail(bool near, Tube tube) {
    if (near)
        return tube;
    std::vector<Ring> kept;
    for (std::size_t index = 0; index < tube.Rings.size(); ++index) {
        // Of a limb's six rings 0, 2, 4 and 5 stay. The last is kept whatever its number, or the
        // tube would end short.
        if (index % 2 == 0 || index + 1 == tube.Rings.size())
            kept.push_back(tube.Rings[index]);
    }
    // PaintFace is not carried over, since its band and side numbers count the faces of the full
    // tube.
    return {.Rings = kept, .Sides = std::max(3, tube.Sides / 2), .Axis = tube.Axis, .Capped = false};
}

Tube Trunk() {
    constexpr int Sides = 10;
    constexpr int Back = 2;
    constexpr int Belly = 7;
    constexpr int FirstHeadBand = 6;
    return {.Rings = {{{0, 0.72f, -0.54f}, {0.04f, 0.05f}, Coat, Influence{Body}},
                      {{0, 0.68f, -0.42f}, {0.135f, 0.14f}},
                      {{0, 0.69f, -0.16f}, {0.12f, 0.125f}},
                      {{0, 0.655f, 0.1f}, {0.155f, 0.18f}},
                      {{0, 0.67f, 0.33f}, {0.17f, 0.205f}},
                      {{0, 0.77f, 0.49f}, {0.145f, 0.165f}, {}, Influence{Neck}},
                      {{0, 0.865f, 0.61f}, {0.125f, 0.125f}, {}, Influence{Head, Neck, 0.3f}},
                      {{0, 0.89f, 0.72f}, {0.095f, 0.092f}, {}, Influence{Head}},
                      {{0, 0.858f, 0.79f}, {0.052f, 0.054f}},
                      {{0, 0.842f, 0.91f}, {0.034f, 0.036f}, Dark},
                      {{0, 0.85f, 0.935f}, {0.016f, 0.016f}}},
            .Sides = Sides,
            .Axis = Ahead,
            .PaintFace = [](int band, int side) -> std::optional<vec3> {
                // The saddle covers sides 1 to 3 of the first six bands.
                if (band < FirstHeadBand && std::abs(side - Back) <= 1)
                    return Saddle;
                // The pale underside takes sides 6 to 8 on bands 2 to 6 and widens to sides 5 to 9
                // on bands 7 and 8.
                const int paleSides = band > FirstHeadBand ? 2 : 1;
                return band > 1 && band < 9 && std::abs(side - Belly) <= paleSides ? std::optional(Cream)
                                                                                   : std::nullopt;
            }};
}

Tube Brush() {
    // Starts ahead of the trunk's hindmost ring, at -0.48 against -0.54, so that the tail grows
    // out of the body without a gap. The last ring has no size and closes it to a point.
    return {.Rings = {{{0, 0.76f, -0.48f}, {0.035f, 0.035f}, Saddle, Influence{Body}},
                      {{0, 0.7f, -0.61f}, {0.055f, 0.06f}, {}, Influence{Tail}},
                      {{0, 0.6f, -0.72f}, {0.07f, 0.075f}, {}, Influence{Tail, TailTip, 0.5f}},
                      {{0, 0.49f, -0.81f}, {0.055f, 0.06f}, Dark, Influence{TailTip}},
                      {{0, 0.39f, -0.89f}, {0, 0}}},
            .Sides = 6};
}

Tube Limb(const Leg& leg) {
    const auto at = [&](float height, float ahead) { return vec3(leg.Top.x, height, leg.Top.z + ahead); };
    // Makes the top two rings of a hind leg deeper from front to back, the first 0.0945 instead of
    // 0.07, and moves the second 0.014 m ahead.
    const float haunch = leg.IsHind() ? 1.35f : 1;
    return {.Rings = {{at(0.72f, 0), {0.035f, 0.07f * haunch}, Coat, Influence{leg.Upper, Body, 0.5f}},
                      {at(0.54f, 0.04f * (haunch - 1)), {0.062f, 0.085f * haunch}, {}, Influence{leg.Upper}},
                      {at(KneeHeight, 0), {0.034f, 0.04f}, Cream, Influence{leg.Upper, leg.Upper + 1, 0.5f}},
                      {at(0.07f, 0), {0.026f, 0.028f}, {}, Influence{leg.Upper + 1}},
                      {at(0.035f, 0.018f), {0.04f, 0.058f}, {}, Influence{leg.Upper + 2}},
                      {at(0, 0.022f), {0.04f, 0.062f}, {}, Influence{leg.Upper + 2}}},
            .Sides = 6,
            .Axis = vec3(0, -1, 0)};
}

MeshBuilder Mesh(bool near) {
    MeshBuilder mesh;
    mesh.AddTube(AtDetail(near, Trunk()));
    mesh.AddTube(AtDetail(near, Brush()));
    for (const auto& leg : Legs)
        mesh.AddTube(AtDetail(near, Limb(leg)));

    // Ears and eyes belong to the head alone and follow it stiffly.
    mesh.Skin = {Head};
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Color = Saddle;
        mesh.AddCylinder({side * 0.062f, 0.94f, 0.65f}, {side * 0.09f, 1.085f, 0.66f}, 0.05f, 0, near ? 4 : 3);
        if (!near)
            continue;
        mesh.Color = Amber;
        mesh.AddEllipsoid({side * 0.054f, 0.917f, 0.748f}, {0.016f, 0.013f, 0.018f}, 4, 2);
        mesh.Color = Dark;
        // Lies a little further ahead and outwards than the amber, so that it shows in front of
        // it.
        mesh.AddEllipsoid({side * 0.058f, 0.919f, 0.755f}, {0.01f, 0.011f, 0.012f}, 4, 2);
    }
    return mesh;
}

void PlacePaw(const Leg& leg, vec3 offset, float curl, Pose& pose) {
    const vec3 rest(leg.Top.x, PawHeight, leg.Top.z);
    // Hind legs bend backwards and forelegs forwards. A leg is fully stretched at rest, so the
    // body has to be lowered beforehand for a paw to move away from its rest and still be reached.
    PlaceLeg(Joints(), leg.Upper, rest + offset, leg.IsHind() ? -Ahead : Ahead, Turn(curl), pose);
}

Pose Idle(float phase) {
    Pose pose(Joints().size());
    pose[Body].Offset.y = 0.003f * Wave(4 * phase) - 0.006f;
    // Lowers the head once, staying down from 5.44 to 6.56 s of the 8 s clip. Both ends of the
    // curve are 0, so the clip loops.
    pose[Neck].Rotation = Turn(Curve(phase, {{0.55f, 0}, {0.68f, 34}, {0.82f, 34}, {0.95f, 0}}), 10 * Wave(phase));
    pose[Head].Rotation = Turn(0, 14 * Wave(phase), 4 * Wave(2 * phase));
    pose[Tail].Rotation = Turn(-8, 12 * Wave(3 * phase));
    pose[TailTip].Rotation = Turn(0, 14 * Wave(3 * phase - 0.2f));
    for (const auto& leg : Legs)
        PlacePaw(leg, {0, 0, leg.IsHind() ? -0.05f + leg.Top.x * 0.5f : 0}, 0, pose);
    return pose;
}

// Makes a clip from a footfall and the column of the table that holds the legs' phases for it.
// Capturing by reference is enough, since SampleClip calls the function before it returns.
Clip Gait(std::string name, Footfall steps, float Leg::* legPhase) {
    return SampleClip(std::move(name), steps.CycleSeconds, [&](float phase) {
        // Scales the posture by the lift: 1 for the trot and about 0.47 for the walk.
        const float effort = steps.Lift / 0.15f;
        Pose pose(Joints().size());
        // The body dips twice a cycle, lowest at phases 0 and 0.5, when a foreleg is in the middle
        // of its stance. Trotting, it moves between -0.065 and -0.035 m.
        pose[Body].Offset.y = -0.03f - effort * (0.02f + 0.015f * Wave(2 * phase + 0.25f));
        pose[Neck].Rotation = Turn(16 * effort + 3 * Wave(2 * phase));
        pose[Head].Rotation = Turn(-12 * effort);
        pose[Tail].Rotation = Turn(28 * effort, 8 * Wave(phase));
        pose[TailTip].Rotation = Turn(8 * Wave(2 * phase - 0.2f), 10 * Wave(phase - 0.2f));
        for (const auto& leg : Legs) {
            const float own = phase + leg.*legPhase;
            // The paw is flat until stage 0.8, just before take-off, curls to 70 degrees early in
            // the swing and is flat again at touch-down.
            PlacePaw(leg, steps.Offset(own), Curve(steps.Stage(own), {{0.8f, 0}, {1.35f, 70}, {2, 0}}), pose);
        }
        return pose;
    });
}

}  // namespace

// Both meshes are bound to the same joints, so one set of clips moves either. A change of speed or
// clip name has to be matched in the animator controller.
Model MakeWolf() {
    return {
        .Parts = {{"Near", Mesh(/*near=*/true)}, {"Far", Mesh(/*near=*/false)}},
        .Joints = Joints(),
        .Clips = {
            SampleClip("Idle", 8, Idle),
            Gait("Walk", {.Speed = 1.2f, .CycleSeconds = 0.7f, .StanceShare = 0.56f, .Lift = 0.07f}, &Leg::WalkPhase),
            Gait("Trot", {.Speed = 4, .CycleSeconds = 0.44f, .StanceShare = 0.32f, .Lift = 0.15f}, &Leg::TrotPhase)}};
}

}  // namespace quarne::bake
