#pragma once

#include "engine/canvas/canvas_element.hpp"
#include "engine/canvas/events/pointer_handlers.hpp"

namespace quarne::engine {

class Scrollbar;

struct ScrollStyle {
    /// Canvas units for each notch of the wheel.
    float Sensitivity = 46;
    /// The share of a fling's speed that is left after one second; 0 stops at once.
    float DecelerationRate = 0.135f;
};

/// Moves content up and down within its viewport, by wheel, drag and scrollbar, and never past its ends.
/// The pointer needs a graphic to land on: a `CanvasImage` on this object or below it.
class ScrollView final : public CanvasElement, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(const ScrollStyle& initialStyle = {}) : style(initialStyle) {}

    /// Hangs the rectangle from the top of its parent, as wide as that and as high as its own layout group needs.
    /// The parent, which may be this object, is the viewport and clips it.
    void SetContent(CanvasRect& value);
    CanvasRect& Content() const { return *content; }
    /// The bar hides while everything fits, and the viewport then widens by the bar's width and `spacing`.
    void SetScrollbar(Scrollbar& value, float spacing = 0);

    /// From 0 at the bottom to 1 at the top; 1 while everything fits.
    float NormalizedPosition() const;
    /// Lays out what changed and stops a fling.
    void SetNormalizedPosition(float value);
    void ScrollToTop() { SetNormalizedPosition(1); }
    /// Scrolls just far enough to show a rectangle of the content.
    void Reveal(const CanvasRect& target);

private:
    void OnUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    CanvasRect& Viewport() const;
    float Range() const;
    float Offset() const;
    void ScrollTo(float offset);
    void FollowSizes();

    ScrollStyle style;
    Handle<CanvasRect> content;
    Handle<Scrollbar> scrollbar;
    float scrollbarSpacing = 0;
    base::Subscriptions contentSubscriptions;
    bool dragging = false;
    float draggedThisFrame = 0;
    /// Canvas units a second.
    float velocity = 0;
};

}  // namespace quarne::engine
