#pragma once

#include "engine/canvas/events/pointer_handlers.hpp"
#include "engine/scene/scene_object.hpp"

#include <array>

namespace quarne::engine {

/// Turns what the mouse or one finger does into hovering, clicks, drags and drops.
class PointerTracker {
public:
    PointerTracker(Engine& owner, int pointerId) : engine(owner), id(pointerId) {}

    int Id() const { return id; }
    Vec2 Position() const { return position; }

    /// `hit` is the object under the pointer, if any. Also for a resting pointer, since things move beneath it.
    void MoveTo(Vec2 pixel, SceneObject* hit);
    void Press(PointerButton button, int clickCount);
    void Release(PointerButton button);
    void TurnWheel(float notches);
    /// The pointer is gone: ends what it was doing, without a click or a drop.
    void Cancel();

private:
    struct HeldButton {
        Handle<SceneObject> Pressed;
        int ClickCount = 0;
    };

    PointerEvent EventOf(PointerButton button, Vec2 delta = {}) const;
    SceneObject* Hit() const { return hovered.empty() ? nullptr : hovered.front().Get(); }
    void Hover(SceneObject* hit);
    void Drag(Vec2 delta);
    bool BeginDragIfDue();

    Engine& engine;
    int id;
    Vec2 position{0};
    /// The object that is hit, then its ancestors.
    std::vector<Handle<SceneObject>> hovered;
    std::array<HeldButton, 3> held;
    Handle<SceneObject> dragged;
    Vec2 dragOrigin{0};
    bool dragging = false;
};

}  // namespace quarne::engine
