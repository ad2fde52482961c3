/*
 * Keeps a number between two limits and draws it as a filled track, with a handle if the style has
 * one. Pointer, keys and setters all end in `SetValueSilently`, which clamps, rounds and moves the
 * graphics; `SetValue` adds the signal when the result differs. The setters use images that
 * `OnCreate` makes, so it must have run.
 */
#include "engine/canvas/widgets/slider.hpp"

#include "base/rounding.hpp"

#include <cmath>

namespace quarne::engine {

namespace {

constexpr float KeyStepsOverRange = 20;

}  // namespace

void Slider::OnCreate() {
    Widget::OnCreate();
    const Vec2 handleSize = style.HandleSize.value_or(Vec2(0));

    track = &Object().AddChild<CanvasImage>("Background", style.TrackColor);
    track->GetRect().Span({0, 0.5f}, {1, 0.5f}, {0, -style.TrackHeight / 2}, {0, style.TrackHeight / 2});
    fill = &track->Object().AddChild<CanvasImage>("Fill", style.FillColor);
    fill->GetRect().Stretch();

    // The handle's centre travels over this, so that the handle stays within the slider.
    auto& travel = Object().AddChild<CanvasRect>("Handle Area").Stretch(Insets::Sides(handleSize.x / 2, 0));
    handle = &travel.Object().AddChild<CanvasImage>("Handle", style.HandleColor);
    handle->GetRect().SetSize(handleSize);
    SetValueSilently(current);

    if (style.HandleSize) {
        CatchPointerEverywhere();
        SetTargetGraphic(handle);
    } else {
        SetInteractable(false);
        SetTargetGraphic(nullptr);
    }
}

void Slider::SetRange(float min, float max) {
    lowest = min;
    highest = max;
    SetValueSilently(current);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers = value;
    SetValueSilently(current);
}

void Slider::SetValue(float value) {
    const float before = current;
    SetValueSilently(value);
    if (const float after = current; after != before)
        Changed.Raise(after);
}

void Slider::SetValueSilently(float value) {
    // NaN would slip through the comparisons of a clamp, so it counts as the lower limit.
    current = Clamp(std::isnan(value) ? lowest : value, lowest, highest);
    if (wholeNumbers)
        current = static_cast<float>(base::RoundHalfToEven(current));

    // On a range from 0 to 10, a value of 4 fills 0.4 of the track and anchors the handle at 0.4
    // of its travel.
    const float fraction = InverseLerp(lowest, highest, current);
    fill->SetFill(fraction);
    if (style.HandleSize)
        handle->GetRect().SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    const Rect grip = handle->GetRect().ScreenBounds();
    const bool onHandle = grip.Contains(event.Position);
    // Remembering the offset keeps a grabbed handle from jumping; a press beside it brings its
    // centre to the pointer.
    grabOffset = onHandle ? event.Position.x - grip.Center().x : 0;
    if (!onHandle)
        OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    const Rect travel = handle->GetRect().ParentRect()->ScreenBounds();
    // With a travel from 100 to 300 pixels, a pointer at 250 gives 0.75, or 7.5 between 0 and 10.
    SetValue(std::lerp(lowest, highest, InverseLerp(travel.Position.x, travel.Max().x, event.Position.x - grabOffset)));
}

void Slider::OnMove(FocusDirection direction) {
    const float sign = VectorOf(direction).x;
    // Up and down do not change the value and stay ordinary navigation.
    if (sign == 0)
        return Widget::OnMove(direction);
    const float step = (highest - lowest) / KeyStepsOverRange;
    // Whole numbers need a step of at least 1: over 0 to 10 the step is 0.5, which rounding could
    // swallow.
    SetValue(current + sign * (wholeNumbers ? std::max(std::floor(step), 1.0f) : step));
}

}  // namespace quarne::engine
