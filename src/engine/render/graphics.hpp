#pragma once

#include "engine/render/render_target.hpp"

#include <optional>
#include <string>

namespace quarne::engine {

struct GraphicsDevice {
    std::string Name;
    std::string Vendor;
    std::string Api;
    /// The processor does the drawing, so every pixel is dear.
    bool IsSoftware = false;
    int MaxSamples = 1;
    float MaxAnisotropy = 1;
};

/// Service that exists only while there is a GL context: ask `engine.FindService<Graphics>()` before drawing.
///
/// `FramePhase::DrawCanvas` and `DrawOverlay` begin with `Frame()` bound and filled, and with depth test, face culling,
/// blending and scissoring off.
class Graphics {
public:
    /// The window makes it, with its context current. Off screen, frames go to a target of their own.
    explicit Graphics(bool drawsOffScreen);

    const GraphicsDevice& Device() const { return device; }
    gl::ObjectPool& Objects() const { return *objects; }
    /// What the player will see.
    const RenderTarget& Frame() const { return *frame; }

    void BeginFrame(Int2 size);
    /// A software renderer works out vertices on this thread and pixels on its others, but only once it is told to.
    /// Calling this after each stretch of drawing lets both go on at the same time.
    void StartFillingPixels() const;

private:
    bool offScreen;
    GraphicsDevice device;
    std::shared_ptr<gl::ObjectPool> objects = std::make_shared<gl::ObjectPool>();
    std::optional<RenderTarget> frame;
};

}  // namespace quarne::engine
