/*
 * Collects a canvas's triangles on the CPU and copies them to the GPU on demand. Added indices
 * extend the last batch or open a new one and mark the upload as stale, which `Uploaded` then
 * clears by writing everything again.
 */
#include "engine/canvas/graphics/canvas_mesh.hpp"

#include <utility>

namespace quarne::engine {

void CanvasMesh::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void CanvasMesh::AddQuad(const CanvasBrush& brush, const std::array<CanvasVertex, 4>& corners) {
    const auto first = VertexCount();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Two triangles share the diagonal from corner 0 to corner 2. With 8 vertices present, the
    // indices are 8, 9, 10 and 8, 10, 11.
    AddIndices(brush, std::array{first, first + 1, first + 2, first, first + 2, first + 3});
}

void CanvasMesh::AddIndices(const CanvasBrush& brush, std::span<const std::uint32_t> added) {
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    if (batches.empty() || batches.back().Brush != brush)
        batches.push_back({.Brush = brush, .FirstIndex = indices.size()});
    batches.back().IndexCount += added.size();
    indices.insert(indices.end(), added.begin(), added.end());
    uploadIsStale = true;
}

const gl::Geometry& CanvasMesh::Uploaded(gl::ObjectPool& pool) const {
    static constexpr gl::Attribute Attributes[] = {
        {0, 2, offsetof(CanvasVertex, Position)},
        {1, 2, offsetof(CanvasVertex, Uv)},
        {2, 4, offsetof(CanvasVertex, Tint), gl::AttributeType::UnitByte},
    };
    if (!geometry.BelongsTo(pool)) {
        geometry = gl::Geometry(pool, sizeof(CanvasVertex), Attributes);
        // Fresh geometry holds no data, so it must be filled even when the mesh hasn't changed.
        uploadIsStale = true;
    }
    if (std::exchange(uploadIsStale, false))
        geometry.Write(std::as_bytes(std::span(vertices)), indices);
    return geometry;
}

}  // namespace quarne::engine
