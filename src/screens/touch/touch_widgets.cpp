/*
 * Turns pointer events into camera, movement and button input. SingleFingerControl lets through
 * only the events of the finger it holds and hands them to the hooks of the look surface and the
 * joystick, which write to AndroidMobileInput. The hold button tracks its own finger and reports
 * through a callback.
 */
#include "screens/touch/touch_widgets.hpp"

#include "player/input/android_mobile_input.hpp"

#include <algorithm>

namespace quarne::screens {

using engine::PointerEvent;

void SingleFingerControl::Release() {
    // The id is emptied before the hook runs, so a second Release does nothing.
    if (std::exchange(pointerId, std::nullopt))
        OnReleased();
}

void SingleFingerControl::OnPointerDown(const PointerEvent& event) {
    if (pointerId)
        return;
    pointerId = event.PointerId;
    OnTouched(event);
}

void SingleFingerControl::OnPointerUp(const PointerEvent& event) {
    // With no finger held the id is empty and matches no event.
    if (pointerId == event.PointerId)
        Release();
}

void SingleFingerControl::OnDrag(const PointerEvent& event) {
    if (pointerId == event.PointerId)
        OnMoved(event);
}

void MobileLookSurface::OnMoved(const PointerEvent& event) {
    Service<player::AndroidMobileInput>().AddLook(event.Delta);
}

// The floor of 1 keeps the division in Deflect away from zero.
MobileMoveJoystick::MobileMoveJoystick(engine::CanvasRect& knobRect, float movementRadius)
    : knob(knobRect), radius(std::max(movementRadius, 1.0f)) {}

void MobileMoveJoystick::OnMoved(const PointerEvent& event) {
    // With a radius of 80, a finger 40 units to the right gives a move of 0.5, and one at 200 is
    // cut to 80 and gives 1.
    Deflect(engine::ClampLength(GetRect().ToLocal(event.Position), radius));
}

void MobileMoveJoystick::Deflect(engine::Vec2 offset) {
    knob.SetPosition(offset);
    Service<player::AndroidMobileInput>().SetMove(offset / radius);
}

void MobileHoldButton::OnPointerDown(const PointerEvent& event) {
    pointerId = event.PointerId;
    changed(true);
}

void MobileHoldButton::OnPointerUp(const PointerEvent& event) {
    // The finger that turns the camera may sweep across the button, which must not end another finger's hold.
    if (pointerId != event.PointerId)
        return;
    pointerId.reset();
    changed(false);
}

}  // namespace quarne::screens
