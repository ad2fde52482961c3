/*
 * Applies the frame's input events, in order, to one tracker per pointer and finds the object
 * under a pixel. Trackers are made by a pointer's first event and removed by `Forget`, which
 * cancels whatever they were doing. After the events each remaining tracker is tested again where
 * it rests, as the canvas may have moved beneath it.
 */
#include "engine/canvas/events/pointers.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_system.hpp"
#include "engine/canvas/events/pointer_tracker.hpp"
#include "engine/canvas/graphics/graphic.hpp"
#include "engine/canvas/overlay/overlay.hpp"
#include "engine/input/input.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

PointerButton ToPointerButton(MouseButton button) {
    // Every button other than left and right counts as the middle one.
    return button == MouseButton::Left    ? PointerButton::Primary
           : button == MouseButton::Right ? PointerButton::Secondary
                                          : PointerButton::Middle;
}

}  // namespace

Pointers::Pointers(Engine& owner) : engine(owner) {}

// Defined here, where `PointerTracker` is a complete type, as destroying the trackers requires.
Pointers::~Pointers() = default;

SceneObject* Pointers::HitAt(Vec2 pixel) const {
    // The overlay hides the canvases from the pointer, so nothing below it is hovered or pressed.
    if (IsUnderOverlay(pixel))
        return nullptr;
    const auto& system = engine.Service<CanvasSystem>();
    // By index, since bringing a canvas up to date may show or hide another.
    for (auto index = system.Canvases().size(); index-- > 0;) {
        // The list is fetched anew and the index checked each time. If testing the last of three
        // canvases hides two, index 1 is passed over and index 0 is still tried.
        if (const auto* graphic = index < system.Canvases().size() ? system.Canvases()[index]->HitAt(pixel) : nullptr)
            return &graphic->Object();
    }
    return nullptr;
}

bool Pointers::IsUnderOverlay(Vec2 pixel) const {
    const auto* overlay = engine.FindService<Overlay>();
    return overlay && overlay->CoversPoint(pixel);
}

void Pointers::Dispatch() {
    const auto& input = engine.Service<Input>();
    for (const auto& event : input.Events()) {
        // Touches count even while the cursor is locked; only the mouse is held back.
        if (const auto* touch = std::get_if<TouchEvent>(&event))
            ApplyTouch(*touch);
        else if (!input.IsCursorLocked())
            ApplyMouse(event);
    }
    if (input.IsCursorLocked())
        Forget(PointerEvent::MouseId);
    for (const auto& tracker : trackers)
        tracker->MoveTo(tracker->Position(), HitAt(tracker->Position()));
}

void Pointers::ApplyMouse(const InputEvent& event) {
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        Move(PointerEvent::MouseId, move->Position);
    } else if (const auto* click = std::get_if<MouseButtonEvent>(&event)) {
        // Moved first, so that the press or release acts on what lies at the click's own position,
        // not at that of an earlier move.
        auto& mouse = Move(PointerEvent::MouseId, click->Position);
        if (click->Down)
            mouse.Press(ToPointerButton(click->Button), click->Clicks);
        else
            mouse.Release(ToPointerButton(click->Button));
    } else if (const auto* wheel = std::get_if<ScrollEvent>(&event)) {
        Move(PointerEvent::MouseId, engine.Service<Input>().MousePosition()).TurnWheel(wheel->Notches.y);
    } else if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->Focused) {
        // Ends a held button or drag when the focus goes. The next mouse event makes a new
        // tracker.
        Forget(PointerEvent::MouseId);
    }
}

void Pointers::ApplyTouch(const TouchEvent& touch) {
    auto& finger = Move(touch.Finger, touch.Position);
    if (touch.Phase == TouchPhase::Began)
        finger.Press(PointerButton::Primary, 1);
    else if (touch.Phase == TouchPhase::Ended)
        finger.Release(PointerButton::Primary);

    // After an ended touch the release has already sent its click or drop. A cancelled one skips
    // the release, so it ends without either.
    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled)
        Forget(touch.Finger);
}

PointerTracker& Pointers::Move(int pointerId, Vec2 pixel) {
    auto found = std::ranges::find(trackers, pointerId, &PointerTracker::Id);
    // A new tracker starts at (0, 0), but the jump to the first position drags nothing, since
    // nothing has been pressed yet.
    if (found == trackers.end())
        found = trackers.insert(found, std::make_unique<PointerTracker>(engine, pointerId));
    lastPosition = pixel;
    (*found)->MoveTo(pixel, HitAt(pixel));
    // The tracker has its own allocation, so the reference survives growth of the list, but not
    // `Forget`.
    return **found;
}

void Pointers::Forget(int pointerId) {
    // Cancelling before erasing lets handlers hear of the exit, the release and the end of a drag.
    // An unknown pointer is ignored.
    if (const auto found = std::ranges::find(trackers, pointerId, &PointerTracker::Id); found != trackers.end()) {
        (*found)->Cancel();
        trackers.erase(found);
    }
}

}  // namespace quarne::engine
