/*
 * Turns rectangles, frames, pictures and glyphs into tinted quads in a canvas mesh. While the
 * transform is upright, shapes are converted to pixels first and cut to the clip area on the CPU.
 * Otherwise they stay in local space until `Emit` transforms their corners, and a scissor does the
 * clipping. Every shape ends in `Emit`, which applies the inherited alpha and drops what can't be
 * seen.
 */
#include "engine/canvas/graphics/painter.hpp"

#include "engine/canvas/text/glyph_atlas.hpp"

#include <cmath>

namespace quarne::engine {

namespace {

/// In pixels. Below this a fill is cheaper among the glyphs than in a batch of its own.
constexpr float LargeFillArea = 256 * 256;
/// In canvas units: how far an outline or a shadow is expected to reach.
constexpr float EffectReach = 16;

}  // namespace

Rect SnapToPixels(const Rect& rect) {
    // Less than a half, so that edges which fall exactly between two pixels don't flicker with rounding errors.
    constexpr float Nudge = 0.49f;
    const Vec2 low = glm::floor(rect.Position + Nudge);
    // Each edge is snapped by itself, so rectangles that touch still touch afterwards. Edges at
    // 3.0 and 3.3 both land on 3, and the lower limit of 1, for sizes from a quarter of a pixel,
    // keeps the line.
    return {low, glm::max(glm::floor(rect.Max() + Nudge) - low, glm::step(0.25f, rect.Size))};
}

Painter::Painter(CanvasMesh& target, GlyphAtlas& glyphAtlas, float canvasScale, const PaintState& inherited)
    : mesh(target), atlas(glyphAtlas), scale(canvasScale), state(inherited), upright(inherited.Transform.IsUpright()) {}

bool Painter::CanShow(const Rect& area) const {
    // Shrinking by a negative inset grows the area, here by `EffectReach` on each side.
    return HasArea(Intersection(state.Transform.Apply(Insets::All(-EffectReach).Shrink(area)), state.Clip));
}

void Painter::Fill(const Rect& area, Color color) {
    if (HasArea(area))
        FillShape(ToShape(area), color);
}

void Painter::Frame(const Rect& area, Vec2 thickness, Color color) {
    const Rect inner = ToShape(area);
    // Upright bands are in pixels, like `inner`: a thickness of 2 at scale 1.2 gives 2.4, hence 2
    // pixels, and never less than 1.
    const Vec2 band = upright ? glm::max(glm::round(thickness * scale), Vec2(1)) : thickness;
    const Rect outer = Insets::Sides(-band.x, -band.y).Shrink(inner);
    // The bottom and top strips take the corners and the side strips only the inner height.
    // Without overlap, a translucent frame has no darker corners.
    FillShape({outer.Position, {outer.Size.x, band.y}}, color);
    FillShape({{outer.Position.x, inner.Max().y}, {outer.Size.x, band.y}}, color);
    FillShape({{outer.Position.x, inner.Position.y}, {band.x, inner.Size.y}}, color);
    FillShape({{inner.Max().x, inner.Position.y}, {band.x, inner.Size.y}}, color);
}

void Painter::Picture(const Rect& area, const Asset<Texture>& texture, const Rect& textureArea, Color color) {
    // A texture's rows run from the top.
    const Rect uv{{textureArea.Position.x, 1 - textureArea.Position.y}, {textureArea.Size.x, -textureArea.Size.y}};
    Emit({.Shading = CanvasShading::Picture, .Picture = texture}, ToShape(area), uv, color);
}

void Painter::Glyph(Font& font, std::uint32_t index, float size, Vec2 pen, Color color) {
    // Text that its object scales or turns is stretched from the usual size, so that animating it fills no atlas.
    if (!upright || !Approximately(state.Transform.AxisX.x, scale) || !Approximately(state.Transform.AxisY.y, scale)) {
        // The atlas works in pixels at the canvas scale. Dividing by `scale` brings the area back
        // to local units, which the transform then stretches.
        const auto& glyph = atlas.Find(font, index, size * scale, 0);
        const Rect area{pen + glyph.Area.Position / scale, glyph.Area.Size / scale};
        return Emit({}, upright ? state.Transform.Apply(area) : area, glyph.Uv, color);
    }
    const Vec2 pixel = state.Transform.Apply(pen);
    // The baseline goes to a whole pixel, while the horizontal fraction is passed to the atlas: a
    // pen at (10.3, 20.6) gives the origin (10, 21) and a shift of 0.3.
    const Vec2 origin(std::floor(pixel.x), std::round(pixel.y));
    // Tested before the atlas is asked, so that glyphs far outside the clip area cost no lookup.
    // The box reaches two font sizes each way from the origin.
    if (!HasArea(Intersection({origin - 2 * size * scale, Vec2(4 * size * scale)}, state.Clip)))
        return;
    const auto& glyph = atlas.Find(font, index, size * scale, pixel.x - origin.x);
    Emit({}, {origin + glyph.Area.Position, glyph.Area.Size}, glyph.Uv, color);
}

Rect Painter::ToShape(const Rect& area) const {
    return upright ? SnapToPixels(state.Transform.Apply(area)) : area;
}

void Painter::FillShape(const Rect& shape, Color color) {
    CanvasBrush brush;
    // A fill of 300 by 200 is 60000, below the limit of 65536, and stays with the glyphs; 400 by
    // 200 leaves them. The inherited alpha counts here only for choosing the shading, as `Emit`
    // applies it to the colour.
    if (shape.Size.x * shape.Size.y >= LargeFillArea)
        brush.Shading = ToPixel({color.r, color.g, color.b, color.a * state.Alpha}).a == 255
                            ? CanvasShading::Opaque
                            : CanvasShading::Translucent;
    Emit(brush, shape, {.Position = GlyphAtlas::SolidUv}, color);
}

void Painter::Emit(const CanvasBrush& brush, const Rect& shape, const Rect& uv, Color color) {
    color.a *= state.Alpha;
    const Pixel tint = ToPixel(glm::clamp(color, 0.0f, 1.0f));
    const Rect shown = upright ? Intersection(shape, state.Clip) : shape;
    if (tint.a == 0 || !HasArea(shown))
        return;

    // The texture position is worked out against the uncut shape, so clipping crops: a quad cut to
    // its left half ends halfway through `uv`. The area check above also rules out dividing by
    // zero.
    const auto corner = [&](float x, float y) {
        const Vec2 point = shown.Position + shown.Size * Vec2(x, y);
        return CanvasVertex{upright ? point : state.Transform.Apply(point),
                            uv.Position + uv.Size * (point - shape.Position) / shape.Size, tint};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    if (upright)
        mesh.AddQuad(brush, corners);
    else
        mesh.AddQuad({brush.Shading, brush.Picture, state.Clip}, corners);
}

}  // namespace quarne::engine
