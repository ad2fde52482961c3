#pragma once

#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/widget.hpp"
#include "engine/canvas/widgets/widget_palette.hpp"

namespace quarne::engine {

struct ToggleStyle {
    Vec2 BoxSize{22};
    Vec2 MarkSize{12};
    Color BoxColor = widget_palette::Body;
    Color MarkColor = widget_palette::Accent;
    TextStyle Label;
    /// From the box to the label.
    float Gap = 10;
};

/// A check box at the left and a label beside it; both take clicks. It builds those children itself and starts off.
class Toggle final : public Widget {
public:
    explicit Toggle(const ToggleStyle& initialStyle = {}) : style(initialStyle) {}

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetOnSilently(bool value);

    CanvasImage& Background() const { return *background; }
    CanvasImage& Checkmark() const { return *checkmark; }
    Text& Label() const { return *label; }

    /// Subscribes for the life of the toggle.
    void WhenChanged(base::Signal<bool>::Handler handler) { Listen(Changed, std::move(handler)); }
    base::Signal<bool> Changed;

private:
    void OnCreate() override;
    void OnSubmit() override { SetOn(!on); }

    ToggleStyle style;
    bool on = false;
    CanvasImage* background = nullptr;
    CanvasImage* checkmark = nullptr;
    Text* label = nullptr;
};

}  // namespace quarne::engine
