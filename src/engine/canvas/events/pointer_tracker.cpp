/*
 * Follows a single pointer and calls the handlers of the objects it touches. `hovered` holds the
 * hit object and its ancestors, and presses, drops, clicks and the wheel all find their target
 * from its front, so `MoveTo` has to bring it up to date before the other calls. A press also
 * picks a candidate for dragging, which becomes a drag only once the pointer has moved far enough.
 * Objects are kept as handles because handlers may destroy them between events.
 */
#include "engine/canvas/events/pointer_tracker.hpp"

#include "engine/canvas/events/focus.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/screen.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

// Scaled by the screen's density: at 160 dots per inch a drag begins after 16 pixels.
constexpr float DragThresholdInches = 0.1f;

/// What ends something (exit, release, the end of a drag) also reaches a handler that was hidden in the meantime.
enum class Reach { Shown, AlsoHidden };

template <class Handler>
void ForEachHandler(const SceneObject* object, Reach reach, auto&& call) {
    if (!object)
        return;
    for (auto* component : object->GetAll<Component>()) {
        // The handler classes are not components themselves, so this casts sideways to a
        // component's other base and gives null where it has none.
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && (reach == Reach::Shown ? component->IsActiveAndEnabled() : component->IsAlive()))
            Guarded(object->Name(), [&] { call(*handler); });
    }
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Shown) {
    ForEachHandler<Handler>(object, reach, [&](Handler& handler) { (handler.*callback)(event); });
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    // Starts at the object itself and returns null once the root is passed. Objects whose handlers
    // are all disabled are skipped.
    for (; object; object = object->Parent()) {
        bool found = false;
        ForEachHandler<Handler>(object, Reach::Shown, [&](Handler&) { found = true; });
        if (found)
            break;
    }
    return object;
}

}  // namespace

PointerEvent PointerTracker::EventOf(PointerButton button, Vec2 delta) const {
    return {id, button, position, delta, held[static_cast<std::size_t>(button)].ClickCount};
}

void PointerTracker::MoveTo(Vec2 pixel, SceneObject* hit) {
    const Vec2 delta = pixel - std::exchange(position, pixel);
    // The drag first, so that what the pointer enters knows of it.
    if (delta != Vec2(0))
        Drag(delta);
    // The drag handlers called just before may have destroyed the object that was hit.
    Hover(hit && hit->IsAlive() ? hit : nullptr);
}

void PointerTracker::Hover(SceneObject* hit) {
    // Without a hit the list is tested rather than `Hit()`, which can be null while ancestors in
    // the list still wait for their exit.
    if (hit ? hit == Hit() : hovered.empty())
        return;
    std::vector<Handle<SceneObject>> chain;
    for (auto* object = hit; object; object = object->Parent())
        chain.emplace_back(object);
    // The loops below run over local lists, so a handler that leads back here does not disturb
    // them.
    const auto before = std::exchange(hovered, chain);

    const auto event = EventOf(PointerButton::Primary);
    // Only the difference is reported: going from a button to a label in the same panel, the
    // button is left and the label entered, while the panel hears nothing.
    for (const auto& object : before) {
        if (std::ranges::count(chain, object) == 0)
            Send(object.Get(), &HoverHandler::OnPointerExit, event, Reach::AlsoHidden);
    }
    for (const auto& object : chain) {
        if (std::ranges::count(before, object) == 0)
            Send(object.Get(), &HoverHandler::OnPointerEnter, event);
    }
}

void PointerTracker::Press(PointerButton button, int clickCount) {
    auto& press = held[static_cast<std::size_t>(button)];
    // Stored before the event is made below, since `EventOf` reads the click count from here.
    press = {NearestWith<PressHandler>(Hit()), clickCount};
    if (button == PointerButton::Primary) {
        dragged = NearestWith<DragHandler>(Hit());
        dragOrigin = position;
        dragging = false;
        // The selection moves before `OnPointerDown` runs, so handlers see the new one.
        engine.Service<Focus>().FollowPress(Hit());
    }
    Send(press.Pressed.Get(), &PressHandler::OnPointerDown, EventOf(button));
}

void PointerTracker::Drag(Vec2 delta) {
    // The movement that starts a drag is also sent as its first `OnDrag`. Its delta is that last
    // step alone, not the way from the press.
    if (dragged && (dragging || BeginDragIfDue()))
        Send(dragged.Get(), &DragHandler::OnDrag, EventOf(PointerButton::Primary, delta));
}

bool PointerTracker::BeginDragIfDue() {
    // Measured from where the press was, so many small steps add up. One handler that drags at
    // once is enough to skip the wait.
    bool due = glm::distance(position, dragOrigin) >= DragThresholdInches * engine.Service<Screen>().Dpi;
    ForEachHandler<DragHandler>(dragged.Get(), Reach::Shown,
                                [&](DragHandler& handler) { due = due || handler.DragsAtOnce(); });
    if (!due)
        return false;

    dragging = true;
    const auto event = EventOf(PointerButton::Primary);
    // Another object's press ends here, before the drag begins, and is cleared so that the release
    // neither repeats `OnPointerUp` nor clicks. If the dragged object was itself pressed, it keeps
    // the press until the release.
    if (auto& pressed = held[static_cast<std::size_t>(PointerButton::Primary)].Pressed; pressed != dragged)
        Send(std::exchange(pressed, {}).Get(), &PressHandler::OnPointerUp, event, Reach::AlsoHidden);
    Send(dragged.Get(), &DragHandler::OnBeginDrag, event);
    return true;
}

void PointerTracker::Release(PointerButton button) {
    // Made before the button's state is cleared, or the click count would be 0.
    const auto event = EventOf(button);
    const auto pressed = std::exchange(held[static_cast<std::size_t>(button)], {}).Pressed;
    const bool primary = button == PointerButton::Primary;
    const auto carried = primary ? std::exchange(dragged, {}) : Handle<SceneObject>();

    Send(pressed.Get(), &PressHandler::OnPointerUp, event, Reach::AlsoHidden);
    // Only the primary button ends a drag, so another button can still click while one is going
    // on.
    if (primary && std::exchange(dragging, false)) {
        Send(NearestWith<DropHandler>(Hit()), &DropHandler::OnDrop, event);
        Send(carried.Get(), &DragHandler::OnEndDrag, event, Reach::AlsoHidden);
    } else if (pressed && pressed == NearestWith<PressHandler>(Hit())) {
        Send(pressed.Get(), &PressHandler::OnClick, event);
    }
}

void PointerTracker::TurnWheel(float notches) {
    ForEachHandler<WheelHandler>(NearestWith<WheelHandler>(Hit()), Reach::Shown,
                                 [&](WheelHandler& handler) { handler.OnWheel(notches); });
}

void PointerTracker::Cancel() {
    // With the hover list emptied first, the releases below find no drop target and nothing to
    // click, while `OnPointerUp` and `OnEndDrag` still go out. Buttons that are not held send
    // nothing.
    Hover(nullptr);
    for (const auto button : {PointerButton::Primary, PointerButton::Secondary, PointerButton::Middle})
        Release(button);
}

}  // namespace quarne::engine
