#pragma once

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
    /// Whether the mouse or a finger is on a graphic that takes the pointer, or on the overlay.
    bool IsOverInterface() const { return overInterface; }
    /// The object whose graphic takes the pointer at this point.
    SceneObject* HitAt(Vec2 pixel) const;

    /// Once a frame, after the devices were read.
    void Dispatch();

private:
    void DispatchMouse();
    void DispatchTouches();
    void MoveTo(PointerTracker& tracker, Vec2 pixel);

    Engine& engine;
    std::unique_ptr<PointerTracker> mouse;
    std::vector<std::unique_ptr<PointerTracker>> fingers;
    Vec2 lastPosition{0};
    bool overInterface = false;
};

}  // namespace quarne::engine
