#pragma once

#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/widgets/widget.hpp"
#include "engine/canvas/widgets/widget_palette.hpp"

namespace quarne::engine {

struct SliderStyle {
    Color TrackColor = widget_palette::Track;
    Color FillColor = widget_palette::Accent;
    Color HandleColor = White;
    float TrackHeight = 8;
    /// Without a handle the slider is a progress bar: it only shows its value.
    std::optional<Vec2> HandleSize = Vec2(18, 30);
};

/// A value between two limits, at first 0 and 1. It builds its children itself.
class Slider final : public Widget, public DragHandler {
public:
    explicit Slider(const SliderStyle& initialStyle = {}) : style(initialStyle) {}

    // These two keep the value within the new rule, silently.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool value);

    float Value() const { return current; }
    void SetValue(float value);
    void SetValueSilently(float value);

    CanvasImage& Track() const { return *track; }
    CanvasImage& FillImage() const { return *fill; }
    CanvasImage& HandleImage() const { return *handle; }

    /// Subscribes for the life of the slider.
    void WhenChanged(base::Signal<float>::Handler handler) { Listen(Changed, std::move(handler)); }
    base::Signal<float> Changed;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnMove(FocusDirection direction) override;

    SliderStyle style;
    float lowest = 0;
    float highest = 1;
    float current = 0;
    bool wholeNumbers = false;
    /// Pixels from the handle's centre to where it was taken hold of.
    float grabOffset = 0;
    CanvasImage* track = nullptr;
    CanvasImage* fill = nullptr;
    CanvasImage* handle = nullptr;
};

}  // namespace quarne::engine
