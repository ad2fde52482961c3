#pragma once

#include "engine/canvas/graphics/graphic.hpp"
#include "engine/canvas/text/text_style.hpp"

namespace quarne::engine {

class TextLayout;

/// Text in the built-in font. It breaks into the same lines on every screen and is drawn at the screen's resolution.
class Text final : public Graphic {
public:
    explicit Text(std::string initialText = {}, const TextStyle& initialStyle = {});
    ~Text() override;

    const std::string& GetText() const { return content; }
    void SetText(std::string_view value);

    void SetStyle(const TextStyle& value);
    void SetSize(float value);
    void SetBold(bool value);
    void SetAlign(Align value);

    /// The lines as they stand in the rectangle now.
    const TextLayout& Layout();
    float PreferredLength(LayoutAxis axis) override;

private:
    struct Cache;

    void PaintContent(Painter& painter, const Rect& bounds, Color shown) override;
    void PaintOutline(Painter& painter, const Rect& bounds, const GraphicEffect& effect) override;
    void PaintShadow(Painter& painter, const Rect& bounds, const GraphicEffect& effect) override;
    Cache& Shaped();
    const TextLayout& LayoutIn(Vec2 size);
    void Reshape();

    std::string content;
    TextStyle style;
    std::unique_ptr<Cache> cache;
};

}  // namespace quarne::engine
