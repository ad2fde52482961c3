#pragma once

#include "engine/canvas/graphics/graphic.hpp"
#include "engine/canvas/graphics/sprite.hpp"

namespace quarne::engine {

/// A rectangle of one colour, or a picture multiplied by that colour.
class CanvasImage final : public Graphic {
public:
    static constexpr Rect WholeTexture{.Position{0}, .Size{1}};

    explicit CanvasImage(Color initialColor = White) : Graphic(initialColor, /*takesPointer=*/true) {}

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value);

    /// Shows a part of a texture, given in fractions from its bottom left corner.
    void SetTexture(Asset<Texture> value, const Rect& area = WholeTexture);

    /// Shrinks a picture along one side rather than stretch it.
    void SetPreserveAspect(bool value) { Assign(preserveAspect, value, CanvasChange::Paint); }

    /// Shows only this fraction, from the left.
    void SetFill(float value) { Assign(fill, Clamp01(value), CanvasChange::Paint); }

private:
    void PaintContent(Painter& painter, const Rect& bounds, Color shown) override;
    void PaintOutline(Painter& painter, const Rect& bounds, const GraphicEffect& effect) override;
    void PaintShadow(Painter& painter, const Rect& bounds, const GraphicEffect& effect) override;
    Rect CoveredArea(const Rect& bounds) const;
    Rect ShownTextureArea() const { return {textureArea.Position, textureArea.Size * Vec2(fill, 1)}; }

    Asset<Sprite> sprite;
    Asset<Texture> texture;
    Rect textureArea = WholeTexture;
    bool preserveAspect = false;
    float fill = 1;
};

}  // namespace quarne::engine
