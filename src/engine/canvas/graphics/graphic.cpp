/*
 * Paints a graphic from back to front: shadow, outline, content, then the focus ring on top.
 */
#include "engine/canvas/graphics/graphic.hpp"

#include "engine/canvas/graphics/painter.hpp"
#include "engine/canvas/widgets/widget_palette.hpp"

namespace quarne::engine {

void Graphic::Paint(Painter& painter, const Rect& bounds) {
    constexpr Vec2 FocusRingThickness{2};
    const Color shown = ownColor * tint;
    const auto faded = [&](GraphicEffect effect) {
        // An effect keeps its own colour and takes only the fade: 0.5 on a graphic shown at 0.5
        // gives 0.25. The clamp keeps a bright tint from strengthening it.
        effect.Color.a *= Clamp01(shown.a);
        return effect;
    };

    if (shadow)
        PaintShadow(painter, bounds, faded(*shadow));
    if (outline)
        PaintOutline(painter, bounds, faded(*outline));
    PaintContent(painter, bounds, shown);
    if (focusRing)
        painter.Frame(bounds, FocusRingThickness, widget_palette::FocusRing);
}

}  // namespace quarne::engine
