#pragma once

#include "engine/canvas/graphics/canvas_mesh.hpp"

#include <imgui.h>
#include <string>

namespace quarne::engine {

class Engine;
class Input;

/// Dear ImGui's context with its fonts and style. ImGui works in pixels from the top left corner.
class OverlayContext {
public:
    explicit OverlayContext(Engine& owner);
    OverlayContext(const OverlayContext&) = delete;
    OverlayContext& operator=(const OverlayContext&) = delete;
    ~OverlayContext();

    /// Makes this ImGui's current context, and begins a frame unless one is under way.
    void Enter(float scale);
    bool IsInFrame() const { return inFrame; }
    /// Ends the frame and draws it, where there is GL.
    void Finish();

    /// The nearest of the few sizes that are baked.
    ImFont* FontFor(float size, bool bold) const;

private:
    void BakeFonts(float scale);
    void ReadInput();
    void ReadPointer(const Input& input);
    void CopyTriangles(const ImDrawList& list);

    Engine& engine;
    ImGuiContext* context;
    float bakedScale = 0;
    Asset<Texture> fontTexture;
    CanvasMesh mesh;
    std::vector<std::uint32_t> indices;
    bool inFrame = false;
    bool wasDown = false;
    std::uint64_t lastFrame = 0;
    std::string clipboard;
};

}  // namespace quarne::engine
