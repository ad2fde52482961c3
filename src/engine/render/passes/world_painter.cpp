#include "engine/render/passes/world_painter.hpp"

#include "engine/render/graphics.hpp"
#include "engine/scene/screen.hpp"

#include <epoxy/gl.h>

namespace quarne::engine {

WorldPainter::WorldPainter(Engine& engine) {
    drawing = engine.On(FramePhase::DrawWorld).Subscribe([&engine] {
        engine.FindService<Graphics>()->BeginFrame(engine.Service<Screen>().Size);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    });
}

}  // namespace quarne::engine
