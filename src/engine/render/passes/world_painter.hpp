#pragma once

#include "engine/scene/engine.hpp"

namespace quarne::engine {

class Camera;
class Graphics;
class RenderTarget;
struct FrameView;

/// Service: fills the frame at `FramePhase::DrawWorld` with what the frontmost camera sees, or with black.
class WorldPainter {
public:
    explicit WorldPainter(Engine& owner);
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
    std::unique_ptr<Passes> passes;
    base::Subscription drawing;
};

}  // namespace quarne::engine
