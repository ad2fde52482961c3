#pragma once

#include "engine/render/frustum.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/lod_group.hpp"
#include "engine/render/quality.hpp"

namespace quarne::engine {

/// What the passes of one frame need to know of the camera, the quality and the device.
struct FrameView {
    Graphics& Output;
    const Quality& Settings;
    Frustum Visible;
    LodView Lod;
    std::uint32_t CullingMask = 0;
    /// The pixels that one metre takes from one metre away.
    float PixelsPerMetre = 0;
    float FogDistance = 0;
    /// 0 while there are no shadows.
    float ShadowDistance = 0;

    Vec3 Eye() const { return Lod.Eye; }
    bool ShowsLayer(int layer) const { return CullingMask >> layer & 1; }

    /// How textures of the world are read at this quality.
    gl::Sampling SurfaceSampling() const {
        constexpr float AnisotropyBySetting[] = {1, 4, 16};
        const auto& options = Settings.Options;
        return {.Repeat = true,
                .Mipmaps = true,
                .BlendMipmaps = Settings.Pipeline().RichShading,
                .FirstMipmap = options.TextureMipmapLimit,
                .Anisotropy =
                    std::min(AnisotropyBySetting[static_cast<int>(options.Anisotropy)], Output.Device().MaxAnisotropy)};
    }
};

}  // namespace quarne::engine
