#pragma once

#include "bake/common/dice.hpp"
#include "bake/common/mesh_builder.hpp"

namespace quarne::bake {

/// A prop is built twice, with the same outline: to be walked past, and to be a few pixels tall.
enum class Detail { Near, Far };

/// Adds a flat face that looks away from `inside`, in whichever direction its corners run.
void AddFacet(MeshBuilder& mesh, std::vector<glm::vec3> corners, glm::vec3 inside);

/// An uneven ball of flat faces: a stone, or a mass of leaves.
struct Lump {
    glm::vec3 Center;
    glm::vec3 Radii;
    /// 8, 20 or 80.
    int Faces = 20;
    /// How far a corner may stray, as a share of the radius.
    float Roughness = 0.14f;
};

/// The colours of the faces that look down and of those that look up.
struct Shades {
    std::uint32_t Below;
    std::uint32_t Above;

    /// From 0 to 1, with a little chance in it so that neighbouring faces differ.
    glm::vec3 At(float fraction, Dice& dice) const;
};

void AddLump(MeshBuilder& mesh, Dice& dice, const Lump& lump, Shades shades);

}  // namespace quarne::bake
