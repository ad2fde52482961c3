/*
 * Breaks shapes down into triangles with shared vertices. Boxes become prisms and prisms polygons,
 * while cylinders and ellipsoids become tubes; polygons, lids and the sides of tubes then pass
 * through `AddFan` and `AddTriangle`. Colour and skin are copied into the corners when a shape is
 * added, and `Transform` is applied in `AddTriangle`, so shapes are worked out in untransformed
 * space. `IndexOf` finally decides whether a corner is a new vertex.
 */
#include "bake/common/mesh_builder.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <numbers>

namespace quarne::bake {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Compared with the length of a cross product, which is twice the triangle's area, before
// `Transform` applies.
constexpr float SmallestArea = 1e-9f;
/// Vertices that agree to this many parts of a unit are one.
constexpr float WeldingSteps = 10000;

using Loop = std::vector<MeshVertex>;

// Points to the side from which the corners run clockwise. It is not of length 1.
glm::vec3 FaceNormal(glm::vec3 first, glm::vec3 second, glm::vec3 third) {
    return glm::cross(second - first, third - first);
}

/// The corners of each ring, clockwise as seen from beyond the last one.
std::vector<Loop> LoopsOf(const Tube& tube, MeshVertex brush) {
    // Without `Axis`, the first and last centres must differ, or there is no direction to take.
    const auto axis = glm::normalize(tube.Axis.value_or(tube.Rings.back().Center - tube.Rings.front().Center));
    // A reference almost parallel to the axis would make the cross product vanish. For an axis
    // along Y or Z, `along` comes out as +X; for one along X it is +Y.
    const auto reference = std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const auto across = glm::normalize(glm::cross(axis, reference));
    const auto along = glm::cross(across, axis);

    std::vector<Loop> loops;
    for (const auto& ring : tube.Rings) {
        // `brush` is a copy that carries colour and skin on to later rings and leaves the
        // builder's own alone.
        brush.Color = ring.Color.value_or(brush.Color);
        brush.Skin = ring.Skin.value_or(brush.Skin);
        auto& loop = loops.emplace_back(tube.Sides, brush);
        for (int side = 0; side < tube.Sides; ++side) {
            const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(tube.Sides);
            loop[side].Position =
                ring.Center + along * ring.Radii.x * std::cos(angle) + across * ring.Radii.y * std::sin(angle);
        }
    }
    return loops;
}

void SmoothNormals(std::vector<Loop>& loops) {
    for (std::size_t row = 0; row < loops.size(); ++row) {
        auto& loop = loops[row];
        // The end rows have a neighbour on one side only and stand in for the missing one
        // themselves.
        const auto& before = loops[row == 0 ? 0 : row - 1];
        const auto& after = loops[std::min(row + 1, loops.size() - 1)];
        for (std::size_t side = 0; side < loop.size(); ++side) {
            const auto around =
                loop[(side + 1) % loop.size()].Position - loop[(side + loop.size() - 1) % loop.size()].Position;
            // The direction round the ring crossed with the direction along the tube points
            // outwards. `AddTriangle` brings it to length 1.
            loop[side].Normal = glm::cross(around, after[side].Position - before[side].Position);
        }
        // In a ring closed to a point, the direction round it is zero and gives no normal. The tip
        // takes the direction of the neighbouring ring's plane instead, negated at the start so
        // that it looks away from the tube.
        if (loop[0].Position == loop[1].Position) {
            const auto& neighbour = row == 0 ? after : before;
            const auto tip = FaceNormal(neighbour[0].Position, neighbour[1].Position, neighbour[2].Position);
            for (auto& corner : loop)
                corner.Normal = row == 0 ? -tip : tip;
        }
    }
}

}  // namespace

void MeshBuilder::AddPolygon(const std::vector<glm::vec3>& corners) {
    Loop loop;
    // The normal stays zero, so the face is shaded flat.
    for (const auto& corner : corners)
        loop.push_back({.Position = corner, .Color = Color, .Skin = Skin});
    AddFan(loop);
}

void MeshBuilder::AddBox(glm::vec3 center, glm::vec3 size) {
    // The front lies at +Z, half the size from the centre, and the prism reaches back by the full
    // size to the other side.
    const auto corner = [&](float x, float y) { return center + size * glm::vec3(x, y, 1) / 2.0f; };
    AddPrism({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, size.z);
}

void MeshBuilder::AddPrism(const std::vector<glm::vec3>& front, float depth) {
    // The first three corners must not lie on one line, or the face has no direction.
    const auto backwards = glm::normalize(FaceNormal(front[0], front[1], front[2])) * -depth;
    std::vector<glm::vec3> back;
    for (std::size_t index = 0; index < front.size(); ++index) {
        const auto& next = front[(index + 1) % front.size()];
        AddPolygon({next, front[index], front[index] + backwards, next + backwards});
        // Inserting at the front reverses the order, so that the back face looks backwards.
        back.insert(back.begin(), front[index] + backwards);
    }
    AddPolygon(front);
    AddPolygon(back);
}

void MeshBuilder::AddCylinder(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides) {
    AddTube({.Rings = {{from, glm::vec2(fromRadius)}, {to, glm::vec2(toRadius)}}, .Sides = sides});
}

void MeshBuilder::AddEllipsoid(glm::vec3 center, glm::vec3 radii, int sides, int bands) {
    Tube tube{.Sides = sides};
    for (int row = 0; row <= bands; ++row) {
        const float angle = Pi * static_cast<float>(row) / static_cast<float>(bands);
        // The sine of a rounded pi is not quite 0, but `SmoothNormals` recognises a tip only by
        // corners that are exactly equal.
        const float width = row == bands ? 0 : std::sin(angle);
        // The rows run from bottom to top, which makes the axis +Y and puts `radii.x` along X and
        // `radii.z` along Z.
        tube.Rings.push_back(
            {center - glm::vec3(0, radii.y * std::cos(angle), 0), glm::vec2(radii.x, radii.z) * width});
    }
    AddTube(tube);
}

void MeshBuilder::AddTube(const Tube& tube) {
    auto loops = LoopsOf(tube, {.Color = Color, .Skin = Skin});
    // Lids are added before the normals are smoothed, so theirs are still zero and they stay flat.
    // The first is reversed to look the other way. On a ring closed to a point the lid has no area
    // and `AddTriangle` drops it.
    if (tube.Capped) {
        AddFan({loops.front().rbegin(), loops.front().rend()});
        AddFan(loops.back());
    }
    if (Smooth)
        SmoothNormals(loops);

    for (int band = 0; band + 1 < std::ssize(loops); ++band) {
        for (int side = 0; side < tube.Sides; ++side) {
            const int next = (side + 1) % tube.Sides;
            Loop face{loops[band][side], loops[band][next], loops[band + 1][next], loops[band + 1][side]};
            const auto painted = tube.PaintFace ? tube.PaintFace(band, side) : std::nullopt;
            // One colour for all four corners keeps the face even. Unless painted, it is that of
            // the ring where the band begins, so the last ring's colour shows only on its lid.
            for (auto& corner : face)
                corner.Color = painted.value_or(loops[band][side].Color);
            AddFan(face);
        }
    }
}

void MeshBuilder::AddFan(const std::vector<MeshVertex>& corners) {
    // Four corners give the triangles 0 1 2 and 0 2 3. Fewer than three give nothing.
    for (std::size_t index = 2; index < corners.size(); ++index)
        AddTriangle({corners[0], corners[index - 1], corners[index]});
}

void MeshBuilder::AddTriangle(std::array<MeshVertex, 3> corners) {
    const auto faceNormal = FaceNormal(corners[0].Position, corners[1].Position, corners[2].Position);
    if (glm::length(faceNormal) < SmallestArea)
        return;
    // The inverse transpose keeps normals square to their faces under uneven scaling. `Transform`
    // must therefore be invertible.
    const auto normalTransform = glm::transpose(glm::inverse(glm::mat3(Transform)));
    // The determinant has the sign of that of `Transform`, and a negative one means a mirror,
    // which turns the corners' order round. The normals need no such change.
    if (glm::determinant(normalTransform) < 0)
        std::ranges::reverse(corners);
    for (auto& corner : corners) {
        corner.Position = Transform * glm::vec4(corner.Position, 1);
        corner.Normal = glm::normalize(normalTransform * (corner.Normal == glm::vec3(0) ? faceNormal : corner.Normal));
        indices.push_back(IndexOf(corner));
    }
}

std::uint32_t MeshBuilder::IndexOf(const MeshVertex& vertex) {
    // Rounding lets nearly equal vertices meet: 0.12341 and 0.12344 both become 1234. Normal and
    // colour count too, so hard edges and colour borders keep separate vertices.
    std::array<long, 11> key{vertex.Skin.Joint, vertex.Skin.Other};
    auto part = key.begin() + 2;
    for (const auto& vector : {vertex.Position, vertex.Normal, vertex.Color}) {
        for (int axis = 0; axis < glm::vec3::length(); ++axis)
            *part++ = std::lround(vector[axis] * WeldingSteps);
    }
    // The size before the push is the index that a new vertex is about to get.
    const auto [entry, isNew] = known.try_emplace(key, vertices.size());
    if (isNew)
        vertices.push_back(vertex);
    return entry->second;
}

}  // namespace quarne::bake
