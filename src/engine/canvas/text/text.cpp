/*
 * Shapes and lays out text lazily for painting and measuring. Shaped turns the content into glyphs
 * once, and LayoutIn sets them into a box and keeps the result for the last size asked for.
 * Setters that change the shape go through Reshape, which drops both and invalidates the layout.
 */
#include "engine/canvas/text/text.hpp"

#include "engine/canvas/graphics/painter.hpp"
#include "engine/canvas/text/font.hpp"
#include "engine/canvas/text/line_breaking.hpp"
#include "engine/canvas/text/text_layout.hpp"

namespace quarne::engine {

/// What follows from the text and the style; dropped when either changes.
struct Text::Cache {
    std::vector<ShapedGlyph> Glyphs;
    std::optional<TextLayout> Layout;
};

Text::Text(std::string initialText, const TextStyle& initialStyle)
    : Graphic(initialStyle.Color, /*takesPointer=*/false), content(std::move(initialText)), style(initialStyle) {}

// Defined here because destroying the cache needs its complete type.
Text::~Text() = default;

void Text::SetText(std::string_view value) {
    if (content == value)
        return;
    content = value;
    Reshape();
}

void Text::SetStyle(const TextStyle& value) {
    SetColor(value.Color);
    // Copied first so that the comparison below ignores it: the plain colour is not part of the
    // glyphs, and a change of it alone needs no new shaping.
    style.Color = value.Color;
    if (std::exchange(style, value) != value)
        Reshape();
}

void Text::SetSize(float value) {
    if (std::exchange(style.Size, value) != value)
        Reshape();
}

void Text::SetBold(bool value) {
    if (std::exchange(style.Bold, value) != value)
        Reshape();
}

void Text::SetAlign(Align value) {
    if (std::exchange(style.Align, value) != value)
        Reshape();
}

void Text::Reshape() {
    cache.reset();
    Invalidate(CanvasChange::Layout);
}

Text::Cache& Text::Shaped() {
    if (!cache)
        cache = std::make_unique<Cache>(Cache{ShapeText(Service<Fonts>(), content, style)});
    return *cache;
}

const TextLayout& Text::Layout() {
    return LayoutIn(GetRect().Size());
}

const TextLayout& Text::LayoutIn(Vec2 size) {
    auto& [glyphs, layout] = Shaped();
    // A new size reuses the shaped glyphs and replaces the layout, which ends references returned
    // earlier.
    if (!layout || layout->BoxSize() != size)
        layout.emplace(glyphs, style, size);
    return *layout;
}

float Text::PreferredLength(LayoutAxis axis) {
    const auto& glyphs = Shaped().Glyphs;
    if (axis == HorizontalAxis)
        return BreakLines(glyphs, UnlimitedWidth).Width();
    // The height depends on the present width, so the width must be settled before this is asked.
    // Shrinking is not considered.
    return BreakLines(glyphs, style.Wrap ? GetRect().Size().x : UnlimitedWidth).Height();
}

void Text::PaintContent(Painter& painter, const Rect& bounds, Color shown) {
    // Spilling text may show even where its rectangle does not, so it is not skipped.
    if (style.Overflow != TextOverflow::Spill && !painter.CanShow(bounds))
        return;
    for (const auto& [glyph, pen] : LayoutIn(bounds.Size).Glyphs()) {
        // A colour from a tag replaces the plain one but still fades with it: alpha 0.5 under a
        // shown alpha of 0.5 gives 0.25.
        const Color color = glyph.Color ? *glyph.Color * Color(1, 1, 1, shown.a) : shown;
        painter.Glyph(*glyph.Face, glyph.Index, glyph.Size, bounds.Position + pen, color);
    }
}

void Text::PaintOutline(Painter& painter, const Rect& bounds, const GraphicEffect& effect) {
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 1.0f}) {
            // Eight copies surround the text; the centre is left out. They share one cached
            // layout, as the bounds stay the same.
            if (x != 0 || y != 0)
                PaintShadow(painter, bounds, {effect.Color, effect.Offset * Vec2(x, y)});
        }
    }
}

void Text::PaintShadow(Painter& painter, const Rect& bounds, const GraphicEffect& effect) {
    for (const auto& [glyph, pen] : LayoutIn(bounds.Size).Glyphs())
        painter.Glyph(*glyph.Face, glyph.Index, glyph.Size, bounds.Position + pen + effect.Offset, effect.Color);
}

}  // namespace quarne::engine
