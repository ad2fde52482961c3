/*
 * Builds the traveller's skeleton and its two skinned meshes, standing with the arms hanging down.
 * Most of the body consists of tubes: each ring gives a centre, two radii, and, where they change,
 * a colour and the joints that move it. Limbs and facial features are described for the right side
 * and mirrored for the left. The joint numbers come from the header, so the list that Joints
 * returns has to follow the same order. The meshes rely on the order of their steps, because the
 * skirt is bound to the legs by going over every vertex added so far.
 */
#include "bake/characters/human.hpp"

namespace quarne::bake::human {

namespace {

constexpr vec3 Flesh = HexColor(0xE3AE88);
constexpr vec3 Lips = HexColor(0xA8634F);
constexpr vec3 Hair = HexColor(0x54341E);
constexpr vec3 EyeWhite = HexColor(0xF4F0E8);
constexpr vec3 Iris = HexColor(0x24384A);
constexpr vec3 Tunic = HexColor(0x2F6496);
constexpr vec3 Trim = HexColor(0xD9B45B);
constexpr vec3 Linen = HexColor(0xE4DAC2);
constexpr vec3 Trousers = HexColor(0x6B5F50);
constexpr vec3 Leather = HexColor(0x4E321E);
constexpr vec3 PaleLeather = HexColor(0x8A5E36);

constexpr vec3 Upright{0, 1, 0};
constexpr float HemHeight = 0.77f;
constexpr float SeatHeight = 0.93f;

/// Halfway between two joints, as at a knee.
constexpr Influence Between(int first, int second) {
    // The number is the share of the second joint; the first one has the rest.
    return {first, second, 0.5f};
}

/// Builds the right half of something twice, the second time mirrored and with the left joints.
void AddBothSides(MeshBuilder& mesh, void (*add)(MeshBuilder&, const Side&)) {
    // Right comes last, which leaves the transform with +1 on X. The other way round, what is
    // added afterwards would come out mirrored.
    for (const auto& side : {Left, Right}) {
        mesh.Transform[0][0] = side.Sign;
        add(mesh, side);
    }
}

/// The skirt of the tunic swings with the leg under it.
void HangSkirtOnThighs(MeshBuilder& mesh) {
    // Goes over the whole mesh, so it has to run while the tunic is all there is. Legs added
    // before it would lose their own joints, since they are below the seat as well.
    for (auto& vertex : mesh.Vertices()) {
        // Grows from 0 at the seat, 0.93, to 0.8 at the hem, 0.77. The ring at 0.8 gets about
        // 0.73. Vertices above the seat come out as 0 and keep the joints of their ring.
        const float share = 0.8f * glm::smoothstep(0.0f, SeatHeight - HemHeight, SeatHeight - vertex.Position.y);
        if (share > 0)
            vertex.Skin = {Hips, vertex.Position.x < 0 ? Left.Thigh : Right.Thigh, share};
    }
}

/// A wedge that runs from the collar over the breastbone.
void AddNeckline(MeshBuilder& mesh, vec3 color, float size, float lift) {
    const float depth = 0.08f * size;
    // The tip moves forward by 0.41 for each unit it goes down, close to the slope of the chest,
    // whose front runs from z=0.093 at height 1.455 to 0.137 at 1.35. With size 1 the tip is at
    // height 1.375.
    const vec3 tip(0, 1.455f - depth, 0.091f + 0.41f * depth + lift);
    const vec3 bend(0.032f * size, 1.456f, 0.091f + lift);
    const vec3 top(0.044f * size, 1.491f, 0.075f + lift);
    const vec3 mirror(-1, 1, 1);
    mesh.Skin = {Chest};
    mesh.Color = color;
    // The corners go counter-clockwise as seen from the front, as do those of the facial features.
    mesh.AddPolygon({tip, bend, bend * mirror});
    mesh.AddPolygon({bend, top, top * mirror, bend * mirror});
}

void AddTunic(MeshBuilder& mesh) {
    // A ring's colour holds from that ring upwards until another one is given, and so do its
    // joints. The leather from 1.02 to 1.08 is the belt, and the trim below 0.8 is the border of
    // the hem.
    mesh.AddTube({.Rings = {{{0, HemHeight, 0.005f}, {0.215f, 0.15f}, Trim, Influence{Hips}},
                            {{0, 0.8f, 0.005f}, {0.21f, 0.146f}, Tunic},
                            {{0, SeatHeight, -0.005f}, {0.188f, 0.132f}},
                            {{0, 1.02f, 0}, {0.162f, 0.116f}, Leather},
                            {{0, 1.08f, 0}, {0.157f, 0.112f}, Tunic, Between(Hips, Spine)},
                            {{0, 1.2f, 0.005f}, {0.172f, 0.122f}, {}, Between(Spine, Chest)},
                            {{0, 1.35f, 0.005f}, {0.195f, 0.132f}, {}, Influence{Chest}},
                            {{0, 1.455f, -0.005f}, {0.185f, 0.098f}},
                            {{0, 1.49f, -0.005f}, {0.1f, 0.082f}, Trim},
                            {{0, 1.51f, -0.005f}, {0.068f, 0.066f}}},
                  .Sides = 10,
                  .Axis = Upright});
    HangSkirtOnThighs(mesh);

    AddNeckline(mesh, Trim, 1, 0);
    // Smaller than the trim, which stays visible as an edge around it, and 2 mm in front, so that
    // the two don't share a plane.
    AddNeckline(mesh, Flesh, 0.6f, 0.002f);

    // Buckle and pouch follow the hips, as the lower edge of the belt does.
    mesh.Skin = {Hips};
    mesh.Color = Trim;
    mesh.AddBox({0, 1.05f, 0.11f}, {0.06f, 0.066f, 0.016f});
    mesh.Color = PaleLeather;
    mesh.AddEllipsoid({0.135f, 0.975f, -0.1f}, {0.055f, 0.065f, 0.045f}, 5, 3);
}

void AddArm(MeshBuilder& mesh, const Side& side) {
    // Starts as a point inside the shoulder, so the joint with the tunic has no visible opening.
    // The elbow and wrist rings are shared equally by two joints, which lets the sleeve bend there
    // instead of breaking.
    mesh.AddTube({.Rings = {{{0.125f, 1.478f, 0}, {0, 0}, Tunic, Between(Chest, side.UpperArm)},
                            {{0.192f, 1.435f, 0}, {0.062f, 0.074f}, {}, Influence{side.UpperArm, Chest, 0.2f}},
                            {{0.218f, 1.29f, 0}, {0.058f, 0.066f}, Trim, Influence{side.UpperArm}},
                            {{0.22f, 1.265f, 0}, {0.056f, 0.064f}, Linen},
                            {{0.225f, 1.15f, 0}, {0.044f, 0.05f}, {}, Between(side.UpperArm, side.Forearm)},
                            {{0.228f, 1.06f, 0}, {0.046f, 0.052f}, PaleLeather, Influence{side.Forearm}},
                            {{0.232f, 0.915f, 0}, {0.028f, 0.034f}, Flesh, Between(side.Forearm, side.Hand)},
                            {{0.234f, 0.84f, 0.004f}, {0.026f, 0.05f}, {}, Influence{side.Hand}},
                            {{0.222f, 0.765f, 0.004f}, {0.014f, 0.034f}}},
                  .Sides = 6,
                  .Axis = -Upright});
    mesh.Color = Flesh;
    mesh.Skin = {side.Hand};
    // The thumb, which follows the hand without a joint of its own.
    mesh.AddCylinder({0.226f, 0.885f, 0.022f}, {0.212f, 0.82f, 0.06f}, 0.019f, 0.011f, 3);
}

void AddLeg(MeshBuilder& mesh, const Side& side) {
    constexpr float X = LegSpread;
    // The top is at 0.88, hidden by the skirt, and follows the hips by 60% so that it stays under
    // it when the leg swings. The lower end is inside the shoe, so neither end needs a cap.
    mesh.AddTube({.Rings = {{{X - 0.02f, 0.88f, 0}, {0.06f, 0.06f}, Trousers, Influence{side.Thigh, Hips, 0.6f}},
                            {{X, 0.74f, 0.005f}, {0.082f, 0.092f}, {}, Influence{side.Thigh}},
                            {{X, 0.57f, 0.008f}, {0.068f, 0.078f}},
                            {{X, 0.505f, 0.014f}, {0.062f, 0.076f}, {}, Between(side.Thigh, side.Shin)},
                            {{X, 0.42f, 0}, {0.058f, 0.066f}, PaleLeather, Influence{side.Shin}},
                            {{X, 0.415f, -0.003f}, {0.072f, 0.082f}},
                            {{X, 0.34f, -0.006f}, {0.064f, 0.074f}, Leather},
                            {{X, 0.14f, -0.004f}, {0.046f, 0.054f}},
                            {{X, 0.06f, -0.004f}, {0.046f, 0.06f}, {}, Influence{side.Foot}}},
                  .Sides = 6,
                  .Axis = -Upright,
                  .Capped = false});
    // The shoe runs from heel to toe, unlike the leg, so its second radius is a height. It is
    // close to the height of each centre, which keeps the sole near the ground.
    mesh.AddTube({.Rings = {{{X, 0.043f, -0.068f}, {0.042f, 0.05f}, Leather, Influence{side.Foot}},
                            {{X, 0.056f, 0.03f}, {0.056f, 0.065f}},
                            {{X, 0.033f, 0.135f}, {0.058f, 0.038f}},
                            {{X, 0.024f, 0.195f}, {0.028f, 0.02f}}},
                  .Sides = 6,
                  .Axis = vec3(0, 0, 1)});
}

/// From the chin to the top of the forehead.
std::vector<Ring> SkullRings() {
    // Both the skull and the face read these rings, so a change of shape carries the features
    // along. OnFace needs them sorted from low to high.
    return {{{0, 1.535f, 0.05f}, {0.03f, 0.034f}, Flesh, Influence{Head}},
            {{0, 1.57f, 0.026f}, {0.066f, 0.076f}},
            {{0, 1.625f, 0.01f}, {0.083f, 0.098f}},
            {{0, 1.69f, 0.006f}, {0.087f, 0.102f}},
            {{0, 1.74f, 0.008f}, {0.074f, 0.086f}}};
}

/// The point of the face at a width and a height, lifted off the skin.
vec3 OnFace(float x, float y, float lift) {
    const auto rings = SkullRings();
    std::size_t upper = 1;
    // Finds the first ring at or above the height. The height must not exceed 1.74, the last ring,
    // as nothing else stops the search.
    while (rings[upper].Center.y < y)
        ++upper;
    const auto& below = rings[upper - 1];
    const auto& above = rings[upper];
    const float share = (y - below.Center.y) / (above.Center.y - below.Center.y);
    const auto radii = glm::mix(below.Radii, above.Radii, share);
    // The front of the ellipse at this width. For x=0.036 and y=1.657 the radii are about 0.085
    // and 0.1, so the depth is 0.0906 and the point is at z=0.0986 before the lift. A width beyond
    // the first radius would put a negative number under the root.
    const float depth = radii.y * std::sqrt(1 - x * x / (radii.x * radii.x));
    return {x, y, glm::mix(below.Center.z, above.Center.z, share) + depth + lift};
}

void PaintFace(MeshBuilder& mesh, vec3 color, float lift, std::initializer_list<glm::vec2> outline) {
    std::vector<vec3> corners;
    for (const auto& corner : outline)
        corners.push_back(OnFace(corner.x, corner.y, lift));
    mesh.Color = color;
    mesh.AddPolygon(corners);
}

// The side goes unused, as both halves follow the head. It is there to fit AddBothSides.
void AddFeatures(MeshBuilder& mesh, const Side&) {
    PaintFace(mesh, EyeWhite, 0.001f, {{0.018f, 1.665f}, {0.036f, 1.657f}, {0.053f, 1.667f}, {0.036f, 1.676f}});
    // Lifted 1 mm more than the white, so that it is drawn in front of it.
    PaintFace(mesh, Iris, 0.002f, {{0.029f, 1.659f}, {0.042f, 1.659f}, {0.042f, 1.675f}, {0.029f, 1.675f}});
    PaintFace(mesh, Hair, 0.002f, {{0.014f, 1.685f}, {0.058f, 1.687f}, {0.042f, 1.697f}, {0.015f, 1.694f}});
    // Half a mouth, which starts at x=0 and meets its mirror image there.
    PaintFace(mesh, Lips, 0.001f, {{0, 1.584f}, {0.024f, 1.593f}, {0, 1.592f}});

    const auto noseTip = OnFace(0, 1.622f, 0.02f);
    // Set 3 mm into the skin, so the side of the nose leaves no gap against the face.
    const auto nostril = OnFace(0.016f, 1.616f, -0.003f);
    mesh.Color = Flesh;
    // These two triangles are half of the nose; the mirrored pass closes it along the middle.
    mesh.AddPolygon({noseTip, nostril, OnFace(0, 1.676f, 0)});
    mesh.AddPolygon({noseTip, OnFace(0, 1.61f, 0), nostril});
    mesh.AddEllipsoid({0.087f, 1.652f, 0}, {0.012f, 0.03f, 0.019f}, 4, 2);
}

void AddHead(MeshBuilder& mesh) {
    // The neck begins below the top of the collar at 1.51 and ends inside the skull, so both of
    // its open ends are out of sight. It is moved by the chest below and the head above, and
    // stretches between them.
    mesh.AddTube({.Rings = {{{0, 1.49f, -0.005f}, {0.056f, 0.056f}, Flesh, Influence{Chest}},
                            {{0, 1.6f, 0}, {0.05f, 0.054f}, {}, Influence{Head}}},
                  .Sides = 6,
                  .Capped = false});
    mesh.AddTube({.Rings = SkullRings(), .Sides = 12, .Axis = Upright});
    // The features and the hair name no joints of their own, and so take this setting.
    mesh.Skin = {Head};
    AddBothSides(mesh, AddFeatures);

    // The hair is a cap that sits aslant, from the forehead down to the nape, with a fringe swept to one side.
    mesh.Color = Hair;
    // The axis tips the rings by about 37 degrees, with the front edge up. They close to a point
    // at the back of the crown, and the skull fills the open lower end.
    mesh.AddTube({.Rings = {{{0, 1.66f, 0.012f}, {0.084f, 0.12f}},
                            {{0, 1.682f, 0.003f}, {0.1f, 0.131f}},
                            {{0, 1.722f, -0.024f}, {0.095f, 0.112f}},
                            {{0, 1.758f, -0.048f}, {0.064f, 0.072f}},
                            {{0, 1.773f, -0.06f}, {0, 0}}},
                  .Sides = 10,
                  .Axis = vec3(0, 1, -0.75f),
                  .Capped = false});
    // Two cones of different lengths, added outside the mirrored part because the fringe is not
    // symmetrical.
    mesh.AddCylinder({0.035f, 1.752f, 0.072f}, {-0.066f, 1.708f, 0.088f}, 0.04f, 0, 4);
    mesh.AddCylinder({0.025f, 1.755f, 0.072f}, {0.08f, 1.695f, 0.062f}, 0.032f, 0, 4);
}

// Each limb is a single tube down to its end, three-sided for the arm and four-sided for the leg.
// Thumb and shoe have no shapes of their own.
void AddFarLimbs(MeshBuilder& mesh, const Side& side) {
    mesh.AddTube({.Rings = {{{0.19f, 1.46f, 0}, {0.06f, 0.07f}, Tunic, Influence{side.UpperArm}},
                            {{0.225f, 1.2f, 0}, {0.06f, 0.07f}, Linen, Between(side.UpperArm, side.Forearm)},
                            {{0.23f, 1.03f, 0}, {0.055f, 0.06f}, PaleLeather, Influence{side.Forearm}},
                            {{0.23f, 0.78f, 0}, {0.03f, 0.04f}}},
                  .Sides = 3,
                  .Axis = -Upright,
                  .Capped = false});
    // The last ring lies flat on the ground and is long rather than wide: 0.055 ± 0.13 runs from
    // -0.075 to 0.185, almost the length of the near shoe.
    mesh.AddTube({.Rings = {{{LegSpread, 0.85f, 0}, {0.09f, 0.1f}, Trousers, Influence{side.Thigh}},
                            {{LegSpread, 0.46f, 0}, {0.075f, 0.08f}, Leather, Between(side.Thigh, side.Shin)},
                            {{LegSpread, 0.11f, 0}, {0.055f, 0.06f}, {}, Influence{side.Shin}},
                            {{LegSpread, 0, 0.055f}, {0.06f, 0.13f}, {}, Influence{side.Foot}}},
                  .Sides = 4,
                  .Axis = -Upright,
                  .Capped = false});
}

}  // namespace

// Trunk joints take 0 to 3, the left side 4 to 9 and the right side 10 to 15. Side works out its
// numbers by counting up from the upper arm, so inserting or swapping a joint here needs the same
// change in the header.
std::vector<Joint> Joints() {
    // Positions are measured from the ground and not from the parent: the spine is at 1.08, 12 cm
    // above the hips. The parent of -1 marks the root.
    std::vector<Joint> joints{{"Hips", -1, {0, 0.96f, 0}},
                              {"Spine", Hips, {0, 1.08f, 0}},
                              {"Chest", Spine, {0, 1.26f, 0}},
                              {"Head", Chest, {0, 1.54f, 0}}};
    for (const auto& side : {Left, Right}) {
        const std::string name = side.Sign < 0 ? "Left" : "Right";
        // Each parent is already in the list when its child is added.
        joints.insert(joints.end(), {{name + "UpperArm", Chest, {side.Sign * 0.195f, 1.42f, 0}},
                                     {name + "Forearm", side.UpperArm, {side.Sign * 0.225f, 1.15f, 0}},
                                     {name + "Hand", side.Forearm, {side.Sign * 0.232f, 0.915f, 0}},
                                     {name + "Thigh", Hips, {side.Sign * LegSpread, 0.93f, 0}},
                                     {name + "Shin", side.Thigh, {side.Sign * LegSpread, 0.51f, 0}},
                                     {name + "Foot", side.Shin, {side.Sign * LegSpread, AnkleHeight, 0}}});
    }
    return joints;
}

MeshBuilder NearMesh() {
    MeshBuilder mesh;
    // Has to come first, since it binds the skirt by height alone. The other three bring their own
    // joints and may change places.
    AddTunic(mesh);
    AddHead(mesh);
    AddBothSides(mesh, AddArm);
    AddBothSides(mesh, AddLeg);
    return mesh;
}

MeshBuilder FarMesh() {
    MeshBuilder mesh;
    // Tapers to a point at 1.54, inside the head, so the shoulders are closed without a cap.
    mesh.AddTube({.Rings = {{{0, HemHeight, 0}, {0.215f, 0.16f}, Tunic, Influence{Hips}},
                            {{0, 1.02f, 0}, {0.165f, 0.125f}, Leather},
                            {{0, 1.08f, 0}, {0.16f, 0.125f}, Tunic, Influence{Spine}},
                            {{0, 1.44f, 0}, {0.21f, 0.135f}, {}, Influence{Chest}},
                            {{0, 1.54f, 0}, {0, 0}}},
                  .Sides = 6,
                  .Capped = false});
    // Again before the limbs are added, for the same reason as in the near mesh.
    HangSkirtOnThighs(mesh);
    // Head and hair are one shape: flesh from the chin up to the widest ring, hair from there on.
    // The tilt of the axis brings the hairline down at the back.
    mesh.AddTube({.Rings = {{{0, 1.49f, 0.03f}, {0, 0}, Flesh, Influence{Head}},
                            {{0, 1.665f, 0}, {0.1f, 0.14f}, Hair},
                            {{0, 1.745f, -0.03f}, {0.085f, 0.11f}},
                            {{0, 1.775f, -0.045f}, {0, 0}}},
                  .Sides = 6,
                  .Axis = vec3(0, 1, -0.75f)});
    AddBothSides(mesh, AddFarLimbs);
    return mesh;
}

}  // namespace quarne::bake::human
