#pragma once

#include "engine/render/passes/frame_view.hpp"
#include "engine/render/passes/shader_library.hpp"
#include "engine/render/passes/shadow_map.hpp"

#include <functional>
#include <memory>

namespace quarne::engine {

/// What the painter draws before the meshes, written by a part of the engine that sits above drawing, such as the
/// terrain. Main thread only.
class WorldPass {
public:
    virtual ~WorldPass() = default;

    /// Chooses what the view shows, before the shadows are drawn.
    virtual void Collect(const FrameView& view) = 0;
    virtual void DrawCasters(const FrameView& view, const ShadowCascade& cascade) = 0;
    virtual void Draw(const FrameView& view) = 0;
    /// In a frame that no camera sees: lets go of what it keeps for objects that are gone.
    virtual void Idle() = 0;
};

/// Made with the painter's other passes, when the first camera draws.
using WorldPassFactory = std::function<std::unique_ptr<WorldPass>(Engine& engine, ShaderLibrary& shaders)>;

}  // namespace quarne::engine
