#pragma once

#include "engine/canvas/graphics/canvas_mesh.hpp"
#include "engine/render/gl/program.hpp"

namespace quarne::engine {

class Engine;
class Graphics;

/// Service, for use only while there is a GL context: draws canvas meshes over the frame.
class CanvasRenderer {
public:
    explicit CanvasRenderer(Engine& owner);

    void Draw(const CanvasMesh& mesh);

private:
    void Apply(const CanvasBrush& brush);

    Engine& engine;
    Graphics& graphics;
    gl::Program flat;
    gl::Program glyphs;
    gl::Program picture;
};

}  // namespace quarne::engine
