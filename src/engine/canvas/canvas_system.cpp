#include "engine/canvas/canvas_system.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/events/focus.hpp"
#include "engine/canvas/events/pointers.hpp"
#include "engine/canvas/graphics/canvas_renderer.hpp"
#include "engine/render/graphics.hpp"

#include <algorithm>

namespace quarne::engine {

CanvasSystem::CanvasSystem(Engine& owner) : engine(owner) {
    phases += engine.On(FramePhase::Interface).Subscribe([this] { DispatchInput(); });
    phases += engine.On(FramePhase::Layout).Subscribe([this] { LayOut(); });
    phases += engine.On(FramePhase::DrawCanvas).Subscribe([this] { Draw(); });
}

void CanvasSystem::Show(Canvas& canvas) {
    canvases.push_back(&canvas);
    Sort();
}

void CanvasSystem::Hide(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void CanvasSystem::Sort() {
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) { return canvas->Style().Order; });
}

void CanvasSystem::DispatchInput() {
    engine.Service<Pointers>().Dispatch();
    engine.Service<Focus>().Dispatch();
}

void CanvasSystem::LayOut() {
    // By index, since whoever hears of a resize may show or hide a canvas.
    for (std::size_t index = 0; index < canvases.size(); ++index)
        canvases[index]->Refresh();
}

void CanvasSystem::Draw() {
    if (!engine.FindService<Graphics>())
        return;
    // All are painted before any is drawn: an atlas that runs full on the way makes them all paint again.
    for (std::size_t index = 0; index < canvases.size(); ++index)
        canvases[index]->Mesh();
    for (std::size_t index = 0; index < canvases.size(); ++index)
        engine.Service<CanvasRenderer>().Draw(canvases[index]->Mesh());
}

}  // namespace quarne::engine
