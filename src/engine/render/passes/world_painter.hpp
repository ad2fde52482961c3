#pragma once

#include "engine/render/passes/world_pass.hpp"
#include "engine/scene/engine.hpp"

namespace quarne::engine {

class Camera;
class Graphics;
class RenderTarget;

/// Service: fills the frame at `FramePhase::DrawWorld` with what the frontmost camera sees, or with black. The ground
/// is drawn first, by the pass that `ground` makes, then the meshes and the sky.
class WorldPainter {
public:
    WorldPainter(Engine& owner, WorldPassFactory ground);
    ~WorldPainter();

private:
    /// Made for the first camera, so that screens without a world cost nothing.
    struct Passes;

    void Paint();
    void PaintWorld(const Camera& camera);
    const RenderTarget& ChooseTarget(const Camera& camera);
    FrameView ViewOf(const Camera& camera) const;
    void UploadFrameValues(const FrameView& view, const Camera& camera) const;

    Engine& engine;
    Graphics& graphics;
    WorldPassFactory makeGround;
    std::unique_ptr<Passes> passes;
    base::Subscription drawing;
};

}  // namespace quarne::engine
