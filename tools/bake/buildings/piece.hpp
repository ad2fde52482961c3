#pragma once

#include "bake/common/color.hpp"
#include "bake/common/dice.hpp"
#include "bake/common/mesh_builder.hpp"

#include <vector>

namespace quarne::bake {

/// Snapping can leave a piece a quarter of a metre above the ground, and slopes add to that: its feet go this deep.
inline constexpr float FootDepth = 0.6f;

struct Block {
    glm::vec3 Center;
    glm::vec3 Size;
};

/// Something to build, standing on its origin.
struct Piece {
    /// The same as its `previewBounds` in the catalogue.
    glm::vec3 Bounds;
    MeshBuilder Mesh;
    /// What it collides as. Without any, as its bounds.
    std::vector<Block> Solids;
    Dice Chance{1};

    /// A box between two corners.
    void Add(glm::vec3 color, glm::vec3 low, glm::vec3 high) {
        Mesh.Color = color;
        Mesh.AddBox((low + high) / 2.0f, glm::abs(high - low));
    }
    /// The same in a shade of its own, as no two boards are alike.
    void AddBoard(glm::vec3 color, glm::vec3 low, glm::vec3 high) {
        Add(color * (1 + Chance.Spread(0.09f)), low, high);
    }
};

namespace paints {
inline constexpr glm::vec3 Timber = HexColor(0x63432E);
inline constexpr glm::vec3 Boards = HexColor(0xB58A56);
inline constexpr glm::vec3 Iron = HexColor(0x37353A);
inline constexpr glm::vec3 Masonry = HexColor(0x8E8981);
inline constexpr glm::vec3 Brass = HexColor(0xE2B54B);
}  // namespace paints

}  // namespace quarne::bake
