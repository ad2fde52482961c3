/*
 * Models the free-standing pieces out of boxes, tapered cylinders and half barrels. Each builder
 * starts from a piece that has its bounds, appends shapes to its mesh and returns it by value. The
 * paint colour is state on the mesh, so the helpers set it before they add a shape. Shades come
 * from the piece's own dice, so adding or moving a random draw changes the shades drawn after it.
 */
#include "bake/buildings/furnishings.hpp"

#include "bake/common/facets.hpp"

#include <cmath>
#include <numbers>

namespace quarne::bake {
namespace {

using namespace paints;

constexpr Shades Granite{0x67655F, 0xA9A59B};
constexpr Shades Needles{0x24503A, 0x4C8450};
constexpr glm::vec3 Flame = HexColor(0xFFE08A);
constexpr glm::vec3 Rune = HexColor(0x6FE3FF);

/// An upright shape with flat sides, which narrows from one radius to the other.
void AddSpire(Piece& piece, glm::vec3 color, glm::vec2 heights, glm::vec2 radii, int sides) {
    piece.Mesh.Color = color;
    piece.Mesh.Smooth = false;
    piece.Mesh.AddCylinder({0, heights[0], 0}, {0, heights[1], 0}, radii[0], radii[1], sides);
}

/// Half a barrel that lies along X, from `left` to `right`.
void AddVault(Piece& piece, glm::vec3 color, float left, float right, float base, glm::vec2 radii) {
    // Five staves need six corners, 36 degrees apart, from -Z over the top to +Z.
    constexpr int Staves = 5;
    std::vector<glm::vec3> arch;
    for (int corner = 0; corner <= Staves; ++corner) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(corner) / Staves;
        // The outline is the right end, and the prism runs from there back to the left one.
        arch.emplace_back(right, base + radii.y * std::sin(angle), -radii.x * std::cos(angle));
    }
    piece.Mesh.Color = color;
    piece.Mesh.AddPrism(arch, right - left);
}

}  // namespace

Piece BuildTable() {
    Piece table{.Bounds{1.8f, 0.8f, 1}};
    // Boards 0.24 wide at steps of 0.25 leave gaps of 1 cm.
    for (const float z : {-0.5f, -0.25f, 0.0f, 0.25f})
        table.AddBoard(Boards, {-0.9f, 0.73f, z + 0.005f}, {0.9f, 0.8f, z + 0.245f});
    table.Add(Timber * 1.15f, {-0.76f, 0.62f, -0.38f}, {0.76f, 0.73f, 0.38f});
    table.Add(Timber * 1.15f, {-0.72f, 0.2f, -0.04f}, {0.72f, 0.27f, 0.04f});
    for (const float x : {-0.72f, 0.72f}) {
        // This bar is slightly taller than the rail that ends inside it, 0.19 to 0.28 against 0.2
        // to 0.27, so their faces don't coincide.
        table.Add(Timber, {x - 0.04f, 0.19f, -0.3f}, {x + 0.04f, 0.28f, 0.3f});
        for (const float z : {-0.34f, 0.34f})
            table.Add(Timber, {x - 0.06f, -FootDepth / 2, z - 0.06f}, {x + 0.06f, 0.73f, z + 0.06f});
    }
    return table;
}

Piece BuildChest() {
    constexpr float Rim = 0.72f;
    Piece chest{.Bounds{1.4f, 1.1f, 0.9f}};
    chest.Add(Timber, {-0.7f, -FootDepth / 2, -0.45f}, {0.7f, 0.09f, 0.45f});
    for (const float y : {0.09f, 0.29f, 0.49f})
        chest.AddBoard(Boards * 0.85f, {-0.67f, y, -0.42f}, {0.67f, y + 0.2f, 0.42f});
    // Covers the seam between the top board, which ends at 0.69, and the lid, which starts at
    // 0.72.
    chest.Add(Timber, {-0.69f, Rim - 0.04f, -0.44f}, {0.69f, Rim + 0.02f, 0.44f});
    AddVault(chest, Boards * 0.92f, -0.67f, 0.67f, Rim, {0.42f, 0.36f});
    for (const float x : {-0.45f, 0.45f}) {
        // The straps reach 0.447, just past the band at 0.44 and the boards at 0.42, so they show
        // on the outside.
        chest.Add(Iron, {x - 0.05f, 0.09f, -0.447f}, {x + 0.05f, Rim, 0.447f});
        AddVault(chest, Iron, x - 0.05f, x + 0.05f, Rim, {0.447f, 0.39f});
    }
    // The lock is on the -Z side, across the seam of the lid.
    chest.Add(Brass, {-0.09f, 0.55f, -0.47f}, {0.09f, 0.79f, -0.4f});
    return chest;
}

Piece BuildLamp() {
    Piece lamp{.Bounds{0.35f, 2.2f, 0.35f}};
    AddSpire(lamp, Masonry, {-FootDepth, 0.25f}, {0.22f, 0.14f}, 6);
    // From here up each part starts at the height where the one below ends, so a changed height
    // has to be changed in both.
    AddSpire(lamp, Iron, {0.25f, 0.5f}, {0.09f, 0.045f}, 6);
    AddSpire(lamp, Iron, {0.5f, 1.6f}, {0.045f, 0.035f}, 6);
    AddSpire(lamp, Iron, {1.6f, 1.7f}, {0.035f, 0.13f}, 6);
    AddSpire(lamp, Flame, {1.7f, 2}, {0.11f, 0.16f}, 6);
    AddSpire(lamp, Iron, {2, 2.16f}, {0.21f, 0.03f}, 6);
    AddSpire(lamp, Brass, {2.16f, 2.24f}, {0.035f, 0}, 6);
    return lamp;
}

Piece BuildStone() {
    Piece stone{.Bounds{1.8f, 1.2f, 1.5f}};
    AddLump(stone.Mesh, stone.Chance, {{-0.12f, 0.4f, 0.05f}, {0.78f, 0.8f, 0.68f}, 80, 0.1f}, Granite);
    AddLump(stone.Mesh, stone.Chance, {{0.55f, 0.12f, -0.35f}, {0.38f, 0.4f, 0.38f}}, Granite);
    return stone;
}

Piece BuildSpruce() {
    constexpr int Tiers = 5;
    // Collides as a box of half a metre around the trunk, and not as the whole crown.
    Piece spruce{.Bounds{2, 4, 2}, .Solids{{{0, 1.5f, 0}, {0.5f, 3, 0.5f}}}};
    AddSpire(spruce, Timber, {-FootDepth, 1}, {0.17f, 0.11f}, 6);
    for (int tier = 0; tier < Tiers; ++tier) {
        const float rise = static_cast<float>(tier) / (Tiers - 1);
        // The tiers start at 0.6, 1.175, 1.75, 2.325 and 2.9. The lowest ends at 2.1, well inside
        // the second, and the highest at 4, the top of the bounds.
        const float bottom = glm::mix(0.6f, 2.9f, rise);
        AddSpire(spruce, Needles.At(rise, spruce.Chance), {bottom, bottom + glm::mix(1.5f, 1.1f, rise)},
                 {glm::mix(1.0f, 0.38f, rise), 0}, 9 - tier);
    }
    return spruce;
}

Piece BuildWaystone() {
    Piece waystone{.Bounds{1.6f, 3.4f, 1.6f}};
    AddSpire(waystone, Masonry * 0.8f, {-2 * FootDepth, 0.15f}, {0.85f, 0.8f}, 8);
    AddSpire(waystone, Masonry * 0.95f, {0.15f, 0.4f}, {0.64f, 0.6f}, 8);
    AddSpire(waystone, Masonry * 1.1f, {0.4f, 2.8f}, {0.46f, 0.3f}, 4);
    AddSpire(waystone, Brass, {2.8f, 2.88f}, {0.35f, 0.35f}, 4);
    AddSpire(waystone, Rune, {2.88f, 3.4f}, {0.28f, 0}, 4);
    // The shaft has narrowed to about 0.373 at this height, so a radius of 0.39 makes the band
    // stand out by less than 2 cm.
    AddSpire(waystone, Rune, {1.7f, 1.8f}, {0.39f, 0.385f}, 4);
    return waystone;
}

}  // namespace quarne::bake
