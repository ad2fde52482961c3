/*
 * Draws a plain rectangle or a tinted picture, together with its outline and shadow. The setters
 * record changes through `Assign` as paint changes, and the paint methods only read that state.
 * All three paint methods start from `CoveredArea`, so aspect and fill shape the content and its
 * effects alike.
 */
#include "engine/canvas/graphics/canvas_image.hpp"

#include "engine/canvas/graphics/painter.hpp"
#include "engine/render/texture.hpp"

namespace quarne::engine {

void CanvasImage::SetSprite(Asset<Sprite> value) {
    // This must come before the sprite is stored, because `SetTexture` clears `sprite`.
    SetTexture(value ? value->Texture : nullptr);
    sprite = std::move(value);
}

void CanvasImage::SetTexture(Asset<Texture> value, const Rect& area) {
    sprite = nullptr;
    Assign(texture, std::move(value), CanvasChange::Paint);
    Assign(textureArea, area, CanvasChange::Paint);
}

Rect CanvasImage::CoveredArea(const Rect& bounds) const {
    Rect area = bounds;
    if (texture && preserveAspect) {
        const Vec2 natural = Vec2(texture->Size()) * textureArea.Size;
        // The smaller ratio wins, so the picture fits both ways: 200 by 100 in bounds of 100 by
        // 100 is scaled by 0.5 to 100 by 50.
        area.Size = natural * std::min(bounds.Size.x / natural.x, bounds.Size.y / natural.y);
        area.Position = bounds.Center() - area.Size * 0.5f;
    }
    // `ShownTextureArea` narrows by the same fraction, so a partly filled picture is cropped, not
    // squeezed.
    area.Size.x *= fill;
    return area;
}

void CanvasImage::PaintContent(Painter& painter, const Rect& bounds, Color shown) {
    if (texture)
        painter.Picture(CoveredArea(bounds), texture, ShownTextureArea(), shown);
    else
        painter.Fill(CoveredArea(bounds), shown);
}

void CanvasImage::PaintOutline(Painter& painter, const Rect& bounds, const GraphicEffect& effect) {
    painter.Frame(CoveredArea(bounds), glm::abs(effect.Offset), effect.Color);
}

void CanvasImage::PaintShadow(Painter& painter, const Rect& bounds, const GraphicEffect& effect) {
    const Rect area = CoveredArea(bounds);
    const Rect cast{area.Position + effect.Offset, area.Size};
    if (texture)
        return painter.Picture(cast, texture, ShownTextureArea(), effect.Color);

    // Only the two strips that stick out: the rest would be painted over.
    const Vec2 strip = glm::min(glm::abs(effect.Offset), area.Size);
    // An offset of (4, -4) on a 100 by 100 area at the origin starts the strips at (100, -4): one
    // below the area, one to its right.
    const Vec2 start = glm::mix(cast.Position, cast.Max() - strip, glm::step(0.0f, effect.Offset));
    const Rect hidden = Intersection(area, cast);
    painter.Fill({{cast.Position.x, start.y}, {cast.Size.x, strip.y}}, effect.Color);
    painter.Fill({{start.x, hidden.Position.y}, {strip.x, hidden.Size.y}}, effect.Color);
}

}  // namespace quarne::engine
