#pragma once

#include "engine/assets/asset.hpp"
#include "engine/render/gl/geometry.hpp"
#include "engine/render/image.hpp"

#include <array>
#include <optional>

namespace quarne::engine {

class Texture;

struct CanvasVertex {
    /// In pixels from the bottom left corner.
    Vec2 Position{0};
    Vec2 Uv{0};
    Pixel Tint{0};
};

/// Each has the cheapest shader that will do, since a software renderer pays for every pixel.
enum class CanvasShading { Opaque, Translucent, Glyphs, Picture };

struct CanvasBrush {
    CanvasShading Shading = CanvasShading::Glyphs;
    Asset<Texture> Picture;
    std::optional<Rect> Scissor;

    bool operator==(const CanvasBrush&) const = default;
};

/// The triangles of a canvas in drawing order, in runs that share a brush.
class CanvasMesh {
public:
    struct Batch {
        CanvasBrush Brush;
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
    };

    void Clear();
    /// The corners go round the quad.
    void AddQuad(const CanvasBrush& brush, const std::array<CanvasVertex, 4>& corners);
    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertices.size()); }
    void AddVertex(const CanvasVertex& vertex) { vertices.push_back(vertex); }
    void AddIndices(const CanvasBrush& brush, std::span<const std::uint32_t> added);

    std::span<const Batch> Batches() const { return batches; }
    /// Uploads only what has changed since the last call.
    const gl::Geometry& Uploaded(gl::ObjectPool& pool) const;

private:
    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    mutable gl::Geometry geometry;
    mutable bool uploadIsStale = true;
};

}  // namespace quarne::engine
