#include "engine/canvas/widgets/scrollbar.hpp"

namespace quarne::engine {

namespace {

/// Of the track: a handle must stay large enough to be caught.
constexpr float MinHandleFraction = 0.08f;

}  // namespace

void Scrollbar::OnCreate() {
    Widget::OnCreate();
    Object().GetOrAdd<CanvasImage>().SetColor(style.TrackColor);
    handle = &Object().AddChild<CanvasImage>("Handle", style.HandleColor);
    SetTargetGraphic(handle);
    SetNavigation({.Mode = NavigationMode::None});
    Show(1, 1);
}

void Scrollbar::Show(float position, float visibleFraction) {
    // Moved by its position rather than by its anchors, so that scrolling costs no layout.
    const float length = Clamp(visibleFraction, MinHandleFraction, 1);
    const float travel = GetRect().Size().y * (1 - length);
    handle->GetRect().SetAnchors({0, 0}, {1, length}).SetPosition({0, travel * Clamp01(position)});
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    const Rect grip = handle->GetRect().ScreenBounds();
    grabOffset = grip.Contains(event.Position) ? event.Position.y - grip.Center().y : 0;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const Rect travel = Insets::Sides(0, handle->GetRect().ScreenBounds().Size.y / 2).Shrink(GetRect().ScreenBounds());
    if (Accepts(event))
        Moved.Raise(InverseLerp(travel.Position.y, travel.Max().y, event.Position.y - grabOffset));
}

}  // namespace quarne::engine
