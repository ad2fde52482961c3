#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/gl/texture.hpp"
#include "engine/render/passes/frame_view.hpp"

namespace quarne::engine {

/// One square of the shadow map. Positions are relative to the camera.
struct ShadowCascade {
    /// In the space of `ShadowMap::ToSunSpace`.
    Vec3 Center{0};
    float Width = 1;
    /// The distance from the camera up to which it serves.
    float Reach = 0;
    Mat4 ToClip{1};
};

/// The world as the sun sees it: up to four cascades side by side, each covering more and coarser than the last.
class ShadowMap {
public:
    static constexpr int MaxCascades = 4;
    /// Each cascade is this much deeper than wide, to catch what casts from far above.
    static constexpr int DepthInWidths = 8;

    /// Lays the cascades over what the camera sees. There are none while the view has no shadows.
    void Fit(const FrameView& view, const Camera& camera, Vec3 sunDirection);
    std::span<const ShadowCascade> Cascades() const { return cascades; }
    const Mat4& ToSunSpace() const { return toSunSpace; }

    /// Has `drawCasters` fill each cascade, and binds the result for the world's shaders.
    void Draw(gl::ObjectPool& pool, const std::function<void(const ShadowCascade&)>& drawCasters);

private:
    void Allocate(gl::ObjectPool& pool, Int2 size);

    std::vector<ShadowCascade> cascades;
    Mat4 toSunSpace{1};
    int side = 0;
    bool filtered = true;
    Int2 allocatedSize{0};
    gl::Texture depths;
    gl::Object framebuffer;
};

}  // namespace quarne::engine
