/*
 * Builds uneven balls of flat faces. `AddLump` starts from a ball of radius 1, moves its corners
 * by chance, turns it, stretches it to the lump's radii and passes the triangles to `AddFacet`,
 * coloured by how far they look up. Until then they may run either way round. The chance comes
 * from the caller's `Dice`, so the order of the draws is part of the result: one more draw changes
 * all that follow.
 */
#include "bake/common/facets.hpp"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <numbers>

namespace quarne::bake {
namespace {

using glm::vec3;
using Triangle = std::array<vec3, 3>;

/// Two poles and two staggered rings between them. Rings at height 0 are one, which leaves only the caps.
std::vector<Triangle> Globe(int sides, float ringHeight) {
    const auto onRing = [&](float step, float height) {
        const float angle = 2 * std::numbers::pi_v<float> * step / static_cast<float>(sides);
        return glm::normalize(vec3(std::cos(angle), height, std::sin(angle)));
    };
    std::vector<Triangle> triangles;
    for (int side = 0; side < sides; ++side) {
        const auto upper = static_cast<float>(side);
        // Half a step puts a lower corner midway between two upper ones. With 5 sides and height
        // 0.5 the result is a regular icosahedron: 10 faces at the poles and 10 between the rings.
        const auto lower = ringHeight > 0 ? upper + 0.5f : upper;
        triangles.push_back({vec3(0, 1, 0), onRing(upper, ringHeight), onRing(upper + 1, ringHeight)});
        triangles.push_back({vec3(0, -1, 0), onRing(lower, -ringHeight), onRing(lower + 1, -ringHeight)});
        if (ringHeight > 0) {
            triangles.push_back({onRing(upper, ringHeight), onRing(upper + 1, ringHeight), onRing(lower, -ringHeight)});
            triangles.push_back(
                {onRing(lower, -ringHeight), onRing(lower + 1, -ringHeight), onRing(upper + 1, ringHeight)});
        }
    }
    return triangles;
}

std::vector<Triangle> Quartered(const std::vector<Triangle>& coarse) {
    std::vector<Triangle> fine;
    for (const auto& [a, b, c] : coarse) {
        // A midpoint lies inside the ball, so it is pushed back out to radius 1. Four faces from
        // one make 80 out of 20.
        const auto ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
        fine.insert(fine.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    return fine;
}

std::vector<Triangle> Ball(int faces) {
    if (faces == 8)
        return Globe(4, 0);
    const auto icosahedron = Globe(5, 0.5f);
    return faces == 20 ? icosahedron : Quartered(icosahedron);
}

/// Moves each corner by chance, and by the same amount in every face that shares it.
void Roughen(std::vector<Triangle>& triangles, Dice& dice, float roughness) {
    std::vector<std::pair<vec3, vec3>> moves;
    for (auto& triangle : triangles) {
        for (auto& corner : triangle) {
            // Found by where the corner was before its move. The tolerance absorbs rounding and is
            // far smaller than any edge.
            auto move =
                std::ranges::find_if(moves, [&](auto& known) { return glm::distance(known.first, corner) < 0.01f; });
            if (move == moves.end()) {
                const vec3 stray{dice.Spread(roughness), dice.Spread(roughness), dice.Spread(roughness)};
                move = moves.emplace(moves.end(), corner, corner + stray);
            }
            corner = move->second;
        }
    }
}

}  // namespace

void AddFacet(MeshBuilder& mesh, std::vector<vec3> corners, vec3 inside) {
    // The cross product points to the side from which the corners run clockwise. If that is
    // towards `inside`, the order is turned round.
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0] - inside) < 0)
        std::ranges::reverse(corners);
    mesh.AddPolygon(corners);
}

vec3 Shades::At(float fraction, Dice& dice) const {
    return glm::mix(HexColor(Below), HexColor(Above), glm::clamp(fraction + dice.Spread(0.1f), 0.0f, 1.0f));
}

void AddLump(MeshBuilder& mesh, Dice& dice, const Lump& lump, Shades shades) {
    auto triangles = Ball(lump.Faces);
    Roughen(triangles, dice, lump.Roughness);
    const glm::mat3 turn = glm::rotate(glm::mat4(1), dice.Between(0, 6), glm::normalize(vec3(0.25f, 1, 0)));
    // Stretching comes after the turn, so the radii stay along the mesh's axes however the facets
    // lie.
    const auto place = [&](vec3 corner) { return lump.Center + lump.Radii * (turn * corner); };
    for (const auto& [a, b, c] : triangles) {
        // A face that looks straight up gets 1, a sideways one 0.5 and a downward one 0, before
        // the chance.
        mesh.Color = shades.At(0.5f + 0.5f * glm::normalize(turn * (a + b + c)).y, dice);
        AddFacet(mesh, {place(a), place(b), place(c)}, lump.Center);
    }
}

}  // namespace quarne::bake
