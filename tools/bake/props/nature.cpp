/*
 * Builds trees, a bush and stones, each in a near and a far version. Trunks are tubes, the pine's
 * crown is a pile of jagged cones, and the other crowns and the stones are groups of lumps. The
 * far version makes do with fewer and larger pieces that keep roughly the same outline. Chance
 * comes from Dice with constant seeds, so the order of the draws is part of a shape.
 */
#include "bake/props/nature.hpp"

#include "bake/common/shapes.hpp"

#include <glm/common.hpp>

namespace quarne::bake {
namespace {

using glm::vec2;
using glm::vec3;

// Trunks start this far below the ground.
constexpr float RootDepth = 0.7f;
constexpr vec3 PineBark = HexColor(0x7D573A);
constexpr vec3 OakBark = HexColor(0x735840);
constexpr vec3 BirchBark = HexColor(0xE4E0D4);
constexpr vec3 BirchScar = HexColor(0x45403A);
constexpr Shades PineNeedles{0x33603C, 0x5A8F50};
constexpr Shades OakLeaves{0x487434, 0x76A344};
constexpr Shades BirchLeaves{0x74A040, 0xA5C055};
constexpr Shades BushLeaves{0x3F6A30, 0x6A9942};
constexpr Shades Stone{0x5E5C5A, 0x9E9A90};

// The ends stay open, so they have to lie in the ground, in a crown or in another limb.
void AddLimb(MeshBuilder& mesh, vec3 color, int sides, std::vector<Ring> rings) {
    mesh.Color = color;
    mesh.AddTube({.Rings = std::move(rings), .Sides = sides, .Capped = false});
}

// A three-sided spike. Its tip must end inside the crown, as it does for all three trees.
void AddFarTrunk(MeshBuilder& mesh, vec3 color, float radius, float height) {
    AddLimb(mesh, color, 3, {{{0, -RootDepth, 0}, vec2(radius)}, {{0, height, 0}, vec2(0)}});
}

// Takes the mesh by value, so that a caller can pass a trunk to add to, or {} to start from
// nothing. One Dice runs through all the lumps, so a change to one may alter those after it.
MeshBuilder WithLumps(MeshBuilder mesh, std::uint32_t seed, Shades shades, std::initializer_list<Lump> lumps) {
    Dice dice(seed);
    for (const auto& lump : lumps)
        AddLump(mesh, dice, lump, shades);
    return mesh;
}

// Bottom is the height of the rim and Top that of the tip. For a near tree Sides must be even,
// since every second corner is a notch: 14 sides make 7 branches.
struct Whorl {
    float Bottom;
    float Top;
    float Radius;
    int Sides;
};

/// One storey of a conifer: a cone whose rim is drawn out into drooping branches.
void AddWhorl(MeshBuilder& mesh, Dice& dice, const Whorl& whorl, float lightness, Detail detail) {
    // A turn of its own for each storey, so that the branches do not line up.
    const float start = dice.Between(0, 360);
    std::vector<vec3> rim;
    for (int side = 0; side < whorl.Sides; ++side) {
        const bool notch = detail == Detail::Near && side % 2 == 1;
        const auto outwards = Heading(start + 360.0f * static_cast<float>(side) / static_cast<float>(whorl.Sides));
        const auto reach = outwards * whorl.Radius * (notch ? 0.7f : 1) * dice.Between(0.92f, 1.08f);
        // Notches sit higher than the branch tips, which makes the branches droop. With a radius
        // of 2.9 a notch lies about 2.03 out and 0.46 above the rim.
        rim.emplace_back(reach.x, whorl.Bottom + whorl.Radius * (notch ? 0.16f : dice.Spread(0.06f)), reach.y);
    }
    const vec3 tip(0, whorl.Top, 0);
    // The underside rises to this point within the cone, so that from below the storey looks
    // hollow rather than flat.
    const vec3 hollow(0, glm::mix(whorl.Bottom, whorl.Top, 0.3f), 0);
    // Starting from the last corner closes the ring.
    for (auto previous = rim.back(); const auto& corner : rim) {
        mesh.Color = PineNeedles.At(lightness, dice);
        // The last argument is a point behind the facet: the hollow for the outer side, and the
        // tip for the underside.
        AddFacet(mesh, {tip, previous, corner}, hollow);
        mesh.Color = HexColor(PineNeedles.Below);
        if (detail == Detail::Near)
            AddFacet(mesh, {hollow, previous, corner}, tip);
        previous = corner;
    }
}

}  // namespace

MeshBuilder BuildPine(Detail detail) {
    MeshBuilder mesh;
    std::vector<Whorl> whorls;
    if (detail == Detail::Near) {
        AddLimb(mesh, PineBark, 6,
                {{{0, -RootDepth, 0}, vec2(0.5f)}, {{0, 0.5f, 0}, vec2(0.28f)}, {{0, 3.6f, 0}, vec2(0.2f)}});
        // Each storey starts below the tip of the one before, so no gap shows between them.
        whorls = {{2.2f, 5.8f, 2.9f, 14},
                  {3.9f, 7.3f, 2.45f, 14},
                  {5.6f, 8.7f, 1.95f, 12},
                  {7.2f, 9.9f, 1.45f, 10},
                  {8.7f, 11.4f, 0.95f, 8}};
    } else {
        AddFarTrunk(mesh, PineBark, 0.45f, 6);
        // Ends at 11.4 like the near pine, so the tree does not change its height with the level.
        whorls = {{2.3f, 8, 2.8f, 5}, {4.9f, 9.8f, 2.1f, 5}, {7.4f, 11.4f, 1.35f, 4}};
    }
    // Lightness grows from the lowest storey to 0.9 at the highest. For the near tree it starts at
    // 0.3 + 0.6 * 2.2 / 8.7, about 0.45.
    Dice dice(1);
    for (const auto& whorl : whorls)
        AddWhorl(mesh, dice, whorl, 0.3f + 0.6f * whorl.Bottom / whorls.back().Bottom, detail);
    return mesh;
}

MeshBuilder BuildOak(Detail detail) {
    MeshBuilder mesh;
    if (detail == Detail::Far) {
        AddFarTrunk(mesh, OakBark, 0.8f, 7);
        return WithLumps(mesh, 2, OakLeaves, {{{0, 6.1f, 0}, {4.2f, 3, 4.2f}}});
    }
    AddLimb(mesh, OakBark, 7,
            {{{0, -RootDepth, 0}, vec2(0.95f)},
             {{0, 0.55f, 0}, vec2(0.5f)},
             {{0.1f, 2.6f, 0}, vec2(0.42f)},
             {{-0.1f, 5.4f, 0}, vec2(0.2f)}});
    // The branches leave from within the trunk and end inside the three lower lumps, which hides
    // their open ends.
    for (const auto& end : {vec3(2.4f, 4.9f, 0.5f), vec3(-1.7f, 5, 1.7f), vec3(-0.8f, 4.8f, -2.3f)})
        AddLimb(mesh, OakBark, 4, {{{0.08f, 2.2f, 0}, vec2(0.33f)}, {end, vec2(0.13f)}});
    return WithLumps(mesh, 2, OakLeaves,
                     {{{0, 6.7f, 0}, {2.9f, 2.3f, 2.9f}, 80, 0.09f},
                      {{2.5f, 5.3f, 0.6f}, {2.1f, 1.6f, 2.1f}},
                      {{-1.8f, 5.4f, 1.8f}, {2.2f, 1.7f, 2.2f}},
                      {{-0.9f, 5.1f, -2.4f}, {2.1f, 1.55f, 2.1f}}});
}

MeshBuilder BuildBirch(Detail detail) {
    MeshBuilder mesh;
    if (detail == Detail::Far) {
        AddFarTrunk(mesh, BirchBark, 0.34f, 8);
        return WithLumps(mesh, 3, BirchLeaves, {{{0.1f, 6.4f, 0}, {2.15f, 3.2f, 2.15f}}});
    }
    constexpr int TrunkSides = 5;
    Tube trunk{.Sides = TrunkSides, .Capped = false};
    // The heights come in close pairs, such as 1.2 and 1.3, whose narrow bands hold the scars.
    // These are the even bands, so a single height added in between would move the scars to the
    // long ones.
    for (const float height : {-RootDepth, 0.35f, 1.2f, 1.3f, 2.2f, 2.29f, 3.1f, 3.2f, 6.0f})
        trunk.Rings.push_back({{0.18f * std::sin(0.7f * height), height, 0}, vec2(0.23f - 0.024f * height)});
    trunk.PaintFace = [](int band, int side) {
        // Band 0, at the root, is dark all round. The other even bands are dark on three sides of
        // five, and adding the band's number turns the scars from one to the next.
        const bool scarred = band % 2 == 0 && (band == 0 || (side + band) % TrunkSides < 3);
        return scarred ? BirchScar : BirchBark;
    };
    mesh.AddTube(trunk);
    return WithLumps(mesh, 3, BirchLeaves,
                     {{{0, 7.6f, 0}, {1.45f, 2.1f, 1.45f}},
                      {{1, 5.7f, 0.3f}, {1.35f, 1.75f, 1.35f}},
                      {{-0.7f, 6, 0.8f}, {1.3f, 1.7f, 1.3f}},
                      {{-0.4f, 5.1f, -0.9f}, {1.3f, 1.6f, 1.3f}}});
}

MeshBuilder BuildBush(Detail detail) {
    if (detail == Detail::Far)
        return WithLumps({}, 4, BushLeaves, {{{0, 0.35f, 0}, {1.5f, 1.1f, 1.4f}, 8}});
    return WithLumps({}, 4, BushLeaves,
                     {{{0, 0.55f, 0}, {0.95f, 0.9f, 0.95f}},
                      {{0.75f, 0.3f, 0.25f}, {0.7f, 0.62f, 0.7f}},
                      {{-0.55f, 0.25f, 0.55f}, {0.66f, 0.6f, 0.66f}},
                      {{-0.35f, 0.25f, -0.65f}, {0.62f, 0.52f, 0.62f}}});
}

MeshBuilder BuildBoulder(Detail detail) {
    // One lump stands for the group, so it is larger than the biggest of the near ones.
    if (detail == Detail::Far)
        return WithLumps({}, 5, Stone, {{{0, 0.6f, 0}, {2.1f, 1.6f, 1.7f}}});
    return WithLumps({}, 5, Stone,
                     {{{0, 0.6f, 0}, {1.8f, 1.5f, 1.45f}, 80, 0.13f},
                      {{1.6f, 0.1f, 0.7f}, {0.9f, 0.8f, 0.8f}},
                      {{-1.3f, 0, -1.1f}, {0.6f, 0.5f, 0.55f}}});
}

MeshBuilder BuildRock(Detail detail) {
    if (detail == Detail::Far)
        return WithLumps({}, 6, Stone, {{{0, 0.1f, 0}, {0.8f, 0.52f, 0.65f}, 8}});
    return WithLumps({}, 6, Stone,
                     {{{0, 0.14f, 0}, {0.68f, 0.48f, 0.54f}, 20, 0.2f}, {{0.62f, 0, 0.36f}, {0.3f, 0.26f, 0.28f}}});
}

}  // namespace quarne::bake
