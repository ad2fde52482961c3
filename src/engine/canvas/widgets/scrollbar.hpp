#pragma once

#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/widgets/widget.hpp"
#include "engine/canvas/widgets/widget_palette.hpp"

namespace quarne::engine {

struct ScrollbarStyle {
    Color TrackColor = widget_palette::Track;
    Color HandleColor = widget_palette::SoftAccent;
};

/// The upright bar of a `ScrollView`. It builds its graphics itself and takes no part in navigation.
class Scrollbar final : public Widget, public DragHandler {
public:
    explicit Scrollbar(const ScrollbarStyle& initialStyle = {}) : style(initialStyle) {}

    /// The position runs from 0 at the bottom to 1 at the top.
    void Show(float position, float visibleFraction);
    CanvasImage& HandleImage() const { return *handle; }

    /// The player moved the handle to this position.
    base::Signal<float> Moved;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    ScrollbarStyle style;
    /// Pixels from the handle's centre to where it was taken hold of.
    float grabOffset = 0;
    CanvasImage* handle = nullptr;
};

}  // namespace quarne::engine
