#pragma once

#include "engine/canvas/canvas_element.hpp"
#include "engine/canvas/layout/layout_group.hpp"

namespace quarne::engine {

class Painter;

/// An outline or a shadow. It fades with the graphic.
struct GraphicEffect {
    engine::Color Color = Black;
    Vec2 Offset{1, -1};

    bool operator==(const GraphicEffect&) const = default;
};

/// What an object shows: a `CanvasImage` or a `Text`, one on each object. Disabling it hides it and leaves the
/// children.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return ownColor; }
    void SetColor(Color value) { Assign(ownColor, value, CanvasChange::Paint); }

    /// Whether the pointer stops here. Images do by default, also invisible ones, and texts do not.
    bool IsHitTarget() const { return hitTarget; }
    void SetHitTarget(bool value) { hitTarget = value; }

    void SetOutline(Color value, Vec2 offset = {1, -1}) { Assign(outline, {{value, offset}}, CanvasChange::Paint); }
    void SetShadow(Color value, Vec2 offset) { Assign(shadow, {{value, offset}}, CanvasChange::Paint); }

    // A widget shows its state through these.
    Color Tint() const { return tint; }
    void SetTint(Color value) { Assign(tint, value, CanvasChange::Paint); }
    bool HasFocusRing() const { return focusRing; }
    void SetFocusRing(bool value) { Assign(focusRing, value, CanvasChange::Paint); }

    /// The size that the content would like. Only heights may depend on the rectangle's width.
    virtual float PreferredLength(LayoutAxis) { return 0; }
    void Paint(Painter& painter, const Rect& bounds);

protected:
    Graphic(Color initialColor, bool takesPointer) : ownColor(initialColor), hitTarget(takesPointer) {}

    virtual void PaintContent(Painter& painter, const Rect& bounds, Color shown) = 0;
    virtual void PaintOutline(Painter& painter, const Rect& bounds, const GraphicEffect& effect) = 0;
    virtual void PaintShadow(Painter& painter, const Rect& bounds, const GraphicEffect& effect) = 0;

private:
    Color ownColor;
    Color tint = White;
    bool hitTarget;
    bool focusRing = false;
    std::optional<GraphicEffect> outline;
    std::optional<GraphicEffect> shadow;
};

}  // namespace quarne::engine
