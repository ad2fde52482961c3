#pragma once

#include "engine/scene/math.hpp"

/// A component hears the pointer by deriving from these, beside `Component`. But for hovering, an event goes to the
/// nearest object, from the graphic under the pointer upward, that has a handler of its kind.
namespace quarne::engine {

enum class PointerButton { Primary, Secondary, Middle };

struct PointerEvent {
    static constexpr int MouseId = -1;

    /// The same from press to release: the mouse or one finger.
    int PointerId = MouseId;
    PointerButton Button = PointerButton::Primary;
    /// In pixels from the bottom left corner of the screen; `CanvasRect::ToLocal` converts.
    Vec2 Position{0};
    /// Since the event before.
    Vec2 Delta{0};
    /// 2 for the second press of a double click.
    int ClickCount = 0;
};

/// The pointer came over, or left, the object and everything below it.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is released, or as soon as another object's drag takes it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer was released on the object without a drag. For every button.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Drags are made with a finger or the primary button.
class DragHandler {
public:
    /// True to begin with the first movement rather than after a few pixels, as sticks and sliders do.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// After the drop, if there is one.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// A drag ended over the object.
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    /// Positive when the wheel turns away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace quarne::engine
