/*
 * Builds one patch as a grid of triangles sampled at the patch's own stride, then adds a strip of
 * skirt round its border. The skirt's vertices repeat the border's and differ only in the fourth
 * number, so its depth can change without new geometry. They are numbered from the end of the
 * grid, which therefore has to be complete first.
 */
#include "engine/landscape/patch_geometry.hpp"

namespace quarne::engine {
namespace {

constexpr std::uint32_t Cells = HeightField::PatchCells;
constexpr std::uint32_t Row = Cells + 1;

/// The fourth number is 1 at the lower edge of the skirt, which the shader lets down.
constexpr gl::Attribute Attributes[] = {{.Location = 0, .Components = 4}};

/// The grid's vertex at a step of the walk round its border.
std::uint32_t BorderVertex(std::uint32_t step) {
    const std::uint32_t along = step % Cells;
    // The walk starts at (0, 0) and goes along X, then Z, then back along each. Step 20 is 4 along
    // the second side: 4 * 17 + 16 = 84. Step 64 is vertex 0 again, which closes the ring.
    const std::uint32_t bySide[] = {along, along * Row + Cells, Cells * Row + Cells - along, (Cells - along) * Row};
    return bySide[step / Cells % 4];
}

}  // namespace

gl::Geometry BuildPatchGeometry(gl::ObjectPool& pool, const HeightField& field, PatchId patch) {
    const int stride = 1 << (field.FinestDepth() - patch.Depth);
    const Vec3 scale = field.Scale();
    std::vector<Vec4> vertices;
    std::vector<std::uint32_t> indices;

    for (std::uint32_t here = 0; here < Row * Row; ++here) {
        const Int2 inPatch(here % Row, here / Row);
        const Int2 sample = (patch.Cell * HeightField::PatchCells + inPatch) * stride;
        vertices.emplace_back(static_cast<float>(sample.x) * scale.x, field.HeightAt(sample.x, sample.y),
                              static_cast<float>(sample.y) * scale.z, 0);
        if (inPatch.x < HeightField::PatchCells && inPatch.y < HeightField::PatchCells)
            indices.insert(indices.end(), {here, here + Row, here + 1, here + 1, here + Row, here + Row + 1});
    }

    for (std::uint32_t step = 0; step < 4 * Cells; ++step) {
        const auto top = BorderVertex(step);
        const auto bottom = Row * Row + step;
        // After the last step this wraps round to the first skirt vertex, 289.
        const auto nextBottom = Row * Row + (step + 1) % (4 * Cells);
        vertices.push_back(vertices[top] + Vec4(0, 0, 0, 1));
        indices.insert(indices.end(), {top, BorderVertex(step + 1), nextBottom, top, nextBottom, bottom});
    }

    gl::Geometry geometry(pool, sizeof(Vec4), Attributes);
    geometry.Write(std::as_bytes(std::span(vertices)), indices);
    return geometry;
}

}  // namespace quarne::engine
