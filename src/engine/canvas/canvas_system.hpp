#pragma once

#include "base/signal.hpp"

#include <span>

namespace quarne::engine {

class Canvas;
class Engine;

/// Service: takes the shown canvases through each frame's input, layout and drawing. The first canvas starts it.
class CanvasSystem {
public:
    explicit CanvasSystem(Engine& owner);

    /// From the back to the front.
    std::span<Canvas* const> Canvases() const { return canvases; }

    void Show(Canvas& canvas);
    void Hide(Canvas& canvas);
    void Sort();

private:
    void DispatchInput();
    void LayOut();
    void Draw();

    Engine& engine;
    std::vector<Canvas*> canvases;
    base::Subscriptions phases;
};

}  // namespace quarne::engine
