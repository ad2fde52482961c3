/*
 * Builds the cart's joints, its near and far meshes and its looping clip. Mesh assembles bed,
 * cover and wheels in one builder, whose Skin, Color and Smooth apply to the shapes added after
 * they are set, so the order of those lines matters. Everything on the bed follows one joint and
 * each pair of wheels its axle's joint. The clip turns those joints, so the meshes themselves hold
 * no motion.
 */
#include "bake/characters/cart.hpp"

#include "bake/characters/posing.hpp"

namespace quarne::bake {

namespace {

constexpr vec3 Oak = HexColor(0x96693C);
constexpr vec3 DarkOak = HexColor(0x674526);
constexpr vec3 Iron = HexColor(0x3D3D42);
constexpr vec3 Canvas = HexColor(0xE2D7BC);
constexpr vec3 Stripe = HexColor(0xA8452F);

constexpr float ClipSpeed = 3;
constexpr float WheelRadius = 0.48f;
constexpr float HalfTrack = 0.82f;
constexpr float HalfWheelbase = 0.85f;
constexpr float Floor = 0.66f;
constexpr float Rail = 1.14f;
constexpr float CoverHeight = 1;
constexpr float HalfWidth = 0.68f;
constexpr float HalfLength = 1.35f;

// The values are indices into the joint list in MakeCart, and the two must keep the same order.
enum CartJoint { Chassis, Bed, FrontAxle, RearAxle };

/// A point on a circle in the plane of a wheel.
vec3 AroundAxle(float turns, float radius) {
    // Zero turns points along +Z, and a quarter turn points up.
    return vec3(0, Wave(turns), Wave(turns + 0.25f)) * radius;
}

/// A disc when seen from afar, and a spoked rim from near.
void AddWheel(MeshBuilder& mesh, vec3 hub, bool near) {
    constexpr int Spokes = 6;
    const vec3 half(0.04f, 0, 0);
    mesh.Color = DarkOak;
    if (!near)
        return mesh.AddCylinder(hub - half, hub + half, WheelRadius, WheelRadius, 7);

    const glm::vec2 outer(WheelRadius);
    const glm::vec2 inner(WheelRadius - 0.08f);
    // The rings go across the tread, in to the middle of the rim and back to the first edge. That
    // closes the surface, so it needs no caps. The iron covers just the tread, since the second
    // ring changes the colour.
    mesh.AddTube({.Rings = {{hub - half, outer, Iron}, {hub + half, outer, DarkOak}, {hub, inner}, {hub - half, outer}},
                  .Sides = 2 * Spokes,
                  .Axis = half,
                  .Capped = false});
    mesh.AddCylinder(hub - half * 2.0f, hub + half * 2.0f, 0.09f, 0.09f, 5);
    mesh.Color = Oak;
    // Each tube passes through the hub and makes two spokes, so three of them at 0, 60 and 120
    // degrees are enough. Their open ends at 0.43 are hidden in the rim, which lies between 0.40
    // and 0.48.
    for (int spoke = 0; spoke < Spokes / 2; ++spoke) {
        const auto tip = AroundAxle(static_cast<float>(spoke) / Spokes, WheelRadius - 0.05f);
        mesh.AddTube(
            {.Rings = {{hub - tip, glm::vec2(0.03f)}, {hub + tip, glm::vec2(0.03f)}}, .Sides = 4, .Capped = false});
    }
}

void AddBed(MeshBuilder& mesh) {
    constexpr int Planks = 3;
    constexpr float PlankHeight = (Rail - Floor) / Planks;
    for (int plank = 0; plank < Planks; ++plank) {
        // Each plank is 4 cm wider and longer than the one below, so the sides lean outwards in
        // steps.
        const float flare = 0.04f * static_cast<float>(plank);
        mesh.Color = plank % 2 == 0 ? Oak : glm::mix(Oak, DarkOak, 0.4f);
        mesh.AddBox({0, Floor + PlankHeight * (static_cast<float>(plank) + 0.5f), 0},
                    {2 * HalfWidth - 0.08f + flare, PlankHeight, 2 * HalfLength + flare});
    }
    mesh.Color = DarkOak;
    // The ribs are 1.41 wide against 1.36 for the widest plank, and so stand out on both sides.
    for (const float along : {-1.2f, 0.0f, 1.2f})
        mesh.AddBox({0, (Floor + Rail) / 2 - 0.05f, along}, {2 * HalfWidth + 0.05f, Rail - Floor + 0.08f, 0.08f});
    mesh.AddBox({0, Rail + 0.1f, 1.1f}, {1.2f, 0.2f, 0.34f});
    mesh.AddBox({0, Rail + 0.36f, 0.92f}, {1.2f, 0.22f, 0.05f});
    mesh.AddBox({0, Floor + 0.06f, HalfLength + 0.15f}, {1.1f, 0.05f, 0.3f});
}

/// Cloth that sags between its hoops, closed at both ends.
void AddCover(MeshBuilder& mesh, bool near) {
    constexpr int Panels = 8;
    const int bays = near ? 6 : 1;
    const auto at = [&](int panel, int bay) {
        const float turns = 0.5f * static_cast<float>(panel) / Panels;
        // Odd hoops are 5% lower. Near, the ends are hoops 0 and 6 and keep their full height;
        // far, the front end is number 1, which is why the sag is limited to the near mesh.
        const float sag = near && bay % 2 == 1 ? 0.95f : 1;
        // The power makes the arch fuller: at 45 degrees it is 0.785 high instead of 0.707. The
        // absolute value matters at the last panel, where rounding may give a tiny negative
        // number, whose fractional power is not a number.
        return vec3(HalfWidth * Wave(turns + 0.25f), Rail + sag * CoverHeight * std::pow(std::abs(Wave(turns)), 0.7f),
                    glm::mix(-HalfLength, 0.8f, static_cast<float>(bay) / static_cast<float>(bays)));
    };
    std::vector<vec3> front;
    std::vector<vec3> back;
    // Goes one past the last panel because the ends need nine corners, while the sides have eight
    // panels.
    for (int panel = 0; panel <= Panels; ++panel) {
        front.push_back(at(panel, bays));
        // In the opposite order from the front, so that this end faces backwards.
        back.push_back(at(Panels - panel, 0));
        mesh.Color = panel == 1 || panel == Panels - 2 ? Stripe : Canvas;
        for (int bay = 0; bay < bays && panel < Panels; ++bay)
            mesh.AddPolygon({at(panel, bay), at(panel + 1, bay), at(panel + 1, bay + 1), at(panel, bay + 1)});
    }
    mesh.Color = Canvas * 0.9f;
    mesh.AddPolygon(front);
    mesh.AddPolygon(back);
}

MeshBuilder Mesh(bool near) {
    MeshBuilder mesh;
    mesh.Smooth = false;
    mesh.Skin = {Bed};
    mesh.Color = Oak;
    if (near)
        AddBed(mesh);
    else
        mesh.AddBox({0, (Floor + Rail) / 2, 0}, {2 * HalfWidth, Rail - Floor, 2 * HalfLength});
    AddCover(mesh, near);

    mesh.Smooth = true;
    for (const auto& [axle, along] : {std::pair(FrontAxle, HalfWheelbase), std::pair(RearAxle, -HalfWheelbase)}) {
        // The wheels turn with their axle, but the beam between them belongs to the chassis and
        // stays still.
        mesh.Skin = {axle};
        for (const float side : {-HalfTrack, HalfTrack})
            AddWheel(mesh, {side, WheelRadius, along}, near);
        mesh.Skin = {Chassis};
        mesh.Color = DarkOak;
        if (near)
            mesh.AddBox({0, WheelRadius + 0.07f, along}, {2 * HalfTrack - 0.16f, 0.24f, 0.12f});
    }
    return mesh;
}

}  // namespace

Model MakeCart() {
    const std::vector<Joint> joints{{"Chassis"},
                                    {"Bed", Chassis, {0, Floor, 0}},
                                    {"FrontAxle", Chassis, {0, WheelRadius, HalfWheelbase}},
                                    {"RearAxle", Chassis, {0, WheelRadius, -HalfWheelbase}}};
    const auto roll = [&](float phase) {
        Pose pose(joints.size());
        // Whole numbers of waves per clip bring the bed back to where it started, so the loop has
        // no jump.
        pose[Bed].Rotation = Turn(0.4f * Wave(2 * phase), 0, 0.9f * Wave(phase));
        pose[FrontAxle].Rotation = Turn(360 * phase);
        // The 20 degrees keep the spokes of the two axles from moving in step.
        pose[RearAxle].Rotation = Turn(360 * phase + 20);
        return pose;
    };
    // One turn rolls the cart 2π * 0.48, about 3.02 m, so at 3 m/s the clip lasts about 1.005
    // seconds. A wheel of another size changes the duration with it, and the wheels still don't
    // slide.
    return {.Parts = {{"Near", Mesh(/*near=*/true)}, {"Far", Mesh(/*near=*/false)}},
            .Joints = joints,
            .Clips = {SampleClip("Roll", glm::two_pi<float>() * WheelRadius / ClipSpeed, roll)}};
}

}  // namespace quarne::bake
