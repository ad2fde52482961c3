/*
 * Draws the world once a frame, when the DrawWorld phase calls Paint. With a camera, PaintWorld
 * picks a target, lets the passes collect what is visible, lays out the shadow cascades, uploads
 * the values that shaders share, and draws shadows, ground, meshes and sky. The passes are built
 * on the first such frame and share one ShaderLibrary. A world drawn into a target of its own is
 * copied to the frame at the end.
 */
#include "engine/render/passes/world_painter.hpp"

#include "engine/render/atmosphere.hpp"
#include "engine/render/passes/mesh_pass.hpp"
#include "engine/render/passes/noise_image.hpp"
#include "engine/render/passes/sky_pass.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/screen.hpp"

#include <epoxy/gl.h>

namespace quarne::engine {
namespace {

/// The block `Frame` of Shaders/Include/World.glsl, in which each three numbers are followed by a single one.
struct FrameValues {
    Mat4 ViewProjection;
    // A vec3 in a std140 block starts on a multiple of 16 bytes but fills only 12, so the float
    // after it closes the gap: this one starts at byte 64, Time at 76 and SunDirection at 80.
    // Members must keep the order of the shader's block.
    Vec3 CameraPosition;
    float Time;
    Vec3 SunDirection;
    float FogDistance;
    Vec3 SunLight;
    float CloudCover;
    Vec3 SkyLight;
    float ShadowDistance;
    Vec3 GroundLight;
    float ShadowTexel;
    Vec3 Zenith;
    float CascadeCount;
    Color Horizon;
    Mat4 ToShadow;
    // The centre in xyz, and one divided by the width in w.
    std::array<Vec4, ShadowMap::MaxCascades> Cascades;
    // One component for each cascade, so MaxCascades cannot exceed 4 while this is a single
    // vector.
    Vec4 CascadeReaches;
};

/// Canvas and overlay may have left anything switched on, and expect everything off.
void SetWorldState(bool drawingWorld) {
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE})
        drawingWorld ? glEnable(capability) : glDisable(capability);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

struct WorldPainter::Passes {
    Passes(Engine& engine, gl::ObjectPool& pool, const WorldPassFactory& makeGround)
        : Shaders(engine), Meshes(engine, Shaders), Ground(makeGround(engine, Shaders)), Sky(engine, Shaders),
          FrameBuffer(pool, gl::ObjectKind::Buffer) {}

    // Members are built in the order of declaration. This one must precede the passes that are
    // given a reference to it, and is destroyed after them.
    ShaderLibrary Shaders;
    MeshPass Meshes;
    std::unique_ptr<WorldPass> Ground;
    SkyPass Sky;
    ShadowMap Shadows;
    Texture Noise{"Noise", MakeNoiseImage(), {.Repeat = true}};
    gl::Object FrameBuffer;
    /// Only while the world is drawn smaller, or with more samples, than the frame has.
    std::optional<RenderTarget> OwnTarget;
};

// The Graphics service must exist by now, because its pointer is dereferenced at once.
WorldPainter::WorldPainter(Engine& owner, WorldPassFactory ground)
    : engine(owner), graphics(*engine.FindService<Graphics>()), makeGround(std::move(ground)) {
    // The callback captures this, so it must not outlive the painter. As the last member, drawing
    // is destroyed first, while passes is still there.
    drawing = engine.On(FramePhase::DrawWorld).Subscribe([this] { Paint(); });
}

// Defined here because unique_ptr can delete Passes only where that type is complete.
WorldPainter::~WorldPainter() = default;

void WorldPainter::Paint() {
    graphics.BeginFrame(engine.Service<Screen>().Size);
    SetWorldState(true);
    glClearColor(0, 0, 0, 1);
    if (const auto* camera = Camera::Frontmost(engine)) {
        PaintWorld(*camera);
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
        // There are no passes until a camera has drawn for the first time.
        if (passes)
            passes->Ground->Idle();
    }
    SetWorldState(false);
}

void WorldPainter::PaintWorld(const Camera& camera) {
    auto& pool = graphics.Objects();
    // Must come before ChooseTarget, which keeps its target inside passes.
    if (!passes)
        passes = std::make_unique<Passes>(engine, pool, makeGround);
    const auto view = ViewOf(camera);
    const auto& target = ChooseTarget(camera);

    passes->Shaders.FollowQuality();
    passes->Meshes.Collect(view);
    passes->Ground->Collect(view);
    // Fit must precede UploadFrameValues, which copies the cascades into the uniform block.
    passes->Shadows.Fit(view, camera, NormalizeOrZero(engine.Service<Atmosphere>().SunDirection));
    UploadFrameValues(view, camera);
    passes->Shadows.Draw(pool, [&](const ShadowCascade& cascade) {
        passes->Meshes.DrawCasters(view, cascade);
        passes->Ground->DrawCasters(view, cascade);
    });

    // Drawing the shadows leaves their framebuffer and viewport bound, so the target can be bound
    // only after them.
    target.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);  // The sky covers the colours.
    passes->Noise.Bind(pool, texture_unit::Noise);
    passes->Ground->Draw(view);
    graphics.StartFillingPixels();
    passes->Meshes.DrawOpaque(view);
    passes->Sky.Draw(pool);  // Late, so that the depth test spares most of its pixels.
    graphics.StartFillingPixels();
    passes->Meshes.DrawTransparent(view);

    // Comparing addresses tells whether ChooseTarget gave a target of its own. The frame itself
    // needs no copy.
    if (&target != &graphics.Frame())
        target.CopyTo(graphics.Frame());
}

const RenderTarget& WorldPainter::ChooseTarget(const Camera& camera) {
    const auto& pipeline = engine.Service<Quality>().Pipeline();
    const auto& device = graphics.Device();
    const Int2 full = graphics.Frame().Size();
    const bool shrinks = device.IsSoftware && pipeline.SoftwareRows > 0 && full.y > pipeline.SoftwareRows;
    // Keeps the proportions in whole numbers: 1920 x 1080 with a limit of 720 rows becomes 1280 x
    // 720. The maximum with 1 stops a very narrow frame from ending up with no width.
    const Int2 size = shrinks ? glm::max(full * pipeline.SoftwareRows / full.y, 1) : full;
    // A blit between multisampled buffers may not scale, so a shrunk world keeps to one sample.
    const int samples = camera.AllowMsaa && !shrinks ? std::min(pipeline.Samples, device.MaxSamples) : 1;

    auto& own = passes->OwnTarget;
    // Frees the extra target as soon as the frame will do, and otherwise rebuilds it only when its
    // size or sample count changes.
    if (size == full && samples <= 1)
        own.reset();
    else if (!own || own->Size() != size || own->Samples() != samples)
        own.emplace(graphics.Objects(), size, samples);
    return own ? *own : graphics.Frame();
}

FrameView WorldPainter::ViewOf(const Camera& camera) const {
    const auto& quality = engine.Service<Quality>();
    const auto& options = quality.Options;
    // Pixels are counted on the full frame, even when the world is drawn smaller. A ShadowDistance
    // of 0 is how disabled shadows reach ShadowMap::Fit, which then lays no cascades.
    return {.Output = graphics,
            .Settings = quality,
            .Visible = camera.ViewFrustum(),
            .Lod = {camera.Object().Position(), camera.ScreensPerMetre() * options.LodBias, options.MaximumLodLevel},
            .CullingMask = camera.CullingMask,
            .PixelsPerMetre = camera.ScreensPerMetre() * static_cast<float>(graphics.Frame().Size().y),
            .FogDistance = std::max(engine.Service<Atmosphere>().FogDistance, 1.0f),
            .ShadowDistance = options.Shadows == ShadowQuality::Disabled ? 0 : options.ShadowDistance};
}

void WorldPainter::UploadFrameValues(const FrameView& view, const Camera& camera) const {
    const auto& atmosphere = engine.Service<Atmosphere>();
    const auto cascades = passes->Shadows.Cascades();
    FrameValues values{.ViewProjection = camera.ViewProjection(),
                       .CameraPosition = view.Eye(),
                       .Time = static_cast<float>(engine.Time().Now),
                       .SunDirection = NormalizeOrZero(atmosphere.SunDirection),
                       .FogDistance = view.FogDistance,
                       .SunLight = atmosphere.SunLight,
                       .CloudCover = atmosphere.CloudCover,
                       .SkyLight = atmosphere.SkyLight,
                       .ShadowDistance = view.ShadowDistance,
                       .GroundLight = atmosphere.GroundLight,
                       .ShadowTexel = 1.0f / static_cast<float>(view.Settings.Pipeline().ShadowMapSize),
                       .Zenith = atmosphere.Zenith,
                       .CascadeCount = static_cast<float>(cascades.size()),
                       .Horizon = atmosphere.Horizon,
                       .ToShadow = passes->Shadows.ToSunSpace(),
                       .CascadeReaches = Vec4(std::numeric_limits<float>::max())};
    for (int index = 0; index < std::ssize(cascades); ++index) {
        values.Cascades[index] = Vec4(cascades[index].Center, 1 / cascades[index].Width);
        // The last cascade keeps the largest float as its reach, and so do unused components. With
        // two cascades and a distance of 80, the first holds 80 / 2.8, about 28.6, and the second
        // stays unlimited.
        if (index + 1 < std::ssize(cascades))
            values.CascadeReaches[index] = cascades[index].Reach;
    }
    // This also binds the buffer to the general target, which glBufferData writes to. Replacing
    // the whole store each frame spares the driver from waiting for draws that still read the old
    // values.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, passes->FrameBuffer.Id());
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
}

}  // namespace quarne::engine
