#pragma once

#include "engine/canvas/canvas_geometry.hpp"
#include "engine/canvas/graphics/canvas_mesh.hpp"

namespace quarne::engine {

class Font;
class GlyphAtlas;

/// What an object inherits from those above it.
struct PaintState {
    PlaneTransform Transform;
    /// In whole pixels.
    Rect Clip;
    float Alpha = 1;
};

/// Moves each edge to the nearest border between pixels, but lets no hairline vanish.
Rect SnapToPixels(const Rect& rect);

/// Turns one graphic's shapes, given in its local space, into triangles. Upright shapes land on whole pixels and are
/// cut to the clip area here, so that masks break no batch.
class Painter {
public:
    Painter(CanvasMesh& target, GlyphAtlas& glyphAtlas, float canvasScale, const PaintState& inherited);

    /// False when the area, with room for outlines and shadows, lies wholly outside the clip area.
    bool CanShow(const Rect& area) const;

    void Fill(const Rect& area, Color color);
    /// A band of that thickness around the outside of the area.
    void Frame(const Rect& area, Vec2 thickness, Color color);
    /// `textureArea` is in fractions from the texture's bottom left corner.
    void Picture(const Rect& area, const Asset<Texture>& texture, const Rect& textureArea, Color color);
    /// `pen` is where the glyph begins, on the baseline.
    void Glyph(Font& font, std::uint32_t index, float size, Vec2 pen, Color color);

private:
    /// Shapes are in pixels while the transform is upright, and in local space otherwise.
    Rect ToShape(const Rect& area) const;
    void FillShape(const Rect& shape, Color color);
    void Emit(const CanvasBrush& brush, const Rect& shape, const Rect& uv, Color color);

    CanvasMesh& mesh;
    GlyphAtlas& atlas;
    float scale;
    const PaintState& state;
    bool upright;
};

}  // namespace quarne::engine
