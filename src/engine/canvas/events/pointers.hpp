#pragma once

#include "engine/input/input_events.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::engine {

class PointerTracker;

/// Service: brings the mouse and every finger to the canvases.
class Pointers {
public:
    explicit Pointers(Engine& owner);
    ~Pointers();

    /// Where the mouse or a finger was last, in pixels from the bottom left corner.
    Vec2 Position() const { return lastPosition; }
    /// The object whose graphic takes the pointer at this point.
    SceneObject* HitAt(Vec2 pixel) const;

    /// Once a frame, after the devices were read.
    void Dispatch();

private:
    bool IsUnderOverlay(Vec2 pixel) const;
    void ApplyMouse(const InputEvent& event);
    void ApplyTouch(const TouchEvent& touch);
    PointerTracker& Move(int pointerId, Vec2 pixel);
    void Forget(int pointerId);

    Engine& engine;
    /// The fingers that are down, and the mouse from its first movement until the cursor is locked.
    std::vector<std::unique_ptr<PointerTracker>> trackers;
    Vec2 lastPosition{0};
};

}  // namespace quarne::engine
