/*
 * Draws a canvas mesh in the order of its batches, with one of three programs built from the same
 * shader source. `Draw` sets what the batches share and uploads the mesh, then `Apply` sets the
 * blending, scissor, program and texture for each batch.
 */
#include "engine/canvas/graphics/canvas_renderer.hpp"

#include "engine/assets/assets.hpp"
#include "engine/canvas/text/glyph_atlas.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/screen.hpp"

#include <epoxy/gl.h>

namespace quarne::engine {

namespace {

gl::Program CompileVariant(Engine& engine, Graphics& graphics, std::string_view variant) {
    const auto shader = engine.Service<Assets>().Require<Shader>("Shaders/Canvas");
    // The define stands ahead of the source, so that the preprocessor picks the variant.
    return {graphics.Objects(), shader->Name, "#define " + std::string(variant) + "\n" + shader->Source};
}

void SetCapability(GLenum capability, bool enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

}  // namespace

CanvasRenderer::CanvasRenderer(Engine& owner)
    : engine(owner), graphics(*owner.FindService<Graphics>()), flat(CompileVariant(owner, graphics, "FLAT")),
      glyphs(CompileVariant(owner, graphics, "GLYPHS")), picture(CompileVariant(owner, graphics, "PICTURE")) {}

void CanvasRenderer::Draw(const CanvasMesh& mesh) {
    if (mesh.Batches().empty())
        return;
    // Uniforms belong to a program, so each one needs the screen size before a batch selects it.
    for (const auto* program : {&flat, &glyphs, &picture}) {
        program->Use();
        program->Set("ScreenSize", Vec2(engine.Service<Screen>().Size));
    }
    // Alpha has factors of its own, so that coverage adds up: 0.5 drawn over 0.5 leaves 0.5 + 0.5
    // * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto& geometry = mesh.Uploaded(graphics.Objects());
    for (const auto& batch : mesh.Batches()) {
        Apply(batch.Brush);
        geometry.Draw(batch.FirstIndex, batch.IndexCount);
    }
    // The last batch may have left either of these on, and they would affect whatever is drawn
    // next.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void CanvasRenderer::Apply(const CanvasBrush& brush) {
    // An opaque batch replaces what lies below, so it can skip reading and mixing the old pixels.
    SetCapability(GL_BLEND, brush.Shading != CanvasShading::Opaque);
    SetCapability(GL_SCISSOR_TEST, brush.Scissor.has_value());
    if (brush.Scissor) {
        // GL takes whole numbers here. The clip area is kept in whole pixels, so the conversion
        // drops nothing.
        const Int2 corner = brush.Scissor->Position;
        const Int2 size = brush.Scissor->Size;
        glScissor(corner.x, corner.y, size.x, size.y);
    }

    if (brush.Shading == CanvasShading::Glyphs) {
        glyphs.Use();
        engine.Service<GlyphAtlas>().Bind(graphics.Objects());
    } else if (brush.Shading == CanvasShading::Picture) {
        auto sampling = brush.Picture->Sampling();
        // Blending between mipmap levels takes more texture reads for each pixel, which weighs
        // most on a software device.
        sampling.BlendMipmaps = !graphics.Device().IsSoftware;
        picture.Use();
        brush.Picture->Bind(graphics.Objects(), 0, sampling);
    } else {
        flat.Use();
    }
}

}  // namespace quarne::engine
