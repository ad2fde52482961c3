/*
 * Chooses which renderers to draw in a frame and draws them in batches. `Collect` sorts them into
 * opaque, transparent and shadow-casting lists, and the draw methods pass these to `DrawItems`,
 * which cuts them into runs with equal keys. `DrawBatch` sets texture, culling and shader for a
 * run, and `DrawGeometry` issues the instances. The lists point into the renderer list's entries,
 * so drawing must follow `Collect` while those entries still stand.
 */
#include "engine/render/passes/mesh_pass.hpp"

#include "engine/assets/assets.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>
#include <epoxy/gl.h>
#include <glm/matrix.hpp>

namespace quarne::engine {
namespace {

/// An object whose radius on screen is below this many pixels is not worth its triangles.
constexpr float SmallestRadius = 0.75f;

/// Takes every point out of sight.
constexpr ShadowCascade Nowhere{.ToClip = {Vec4(0), Vec4(0), Vec4(0), Vec4(2, 0, 0, 1)}};

// glm stores columns, so the matrix is transposed first. The fourth row of a placement is always
// 0, 0, 0, 1 and is left out to save space.
std::array<Vec4, 3> RowsOf(const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace

MeshPass::MeshPass(Engine& engine, ShaderLibrary& library)
    : renderers(engine.Service<RendererList>()), shaders(library), plainMaterial(MakeMaterial(engine, LitShader)),
      casterShader(engine.Service<Assets>().Require<Shader>("Shaders/ShadowCaster")) {}

void MeshPass::Collect(const FrameView& view) {
    opaque.clear();
    transparent.clear();
    casters.clear();
    for (const auto& entry : renderers.Refresh())
        Consider(view, entry);

    // Equal keys must be neighbours to share a batch. Within one, the nearest comes first, so that
    // the depth test can reject more of what lies behind.
    const auto batchThenNearest = [](const Item& item) { return std::pair(item.BatchKey(), item.Distance); };
    std::ranges::sort(opaque, {}, batchThenNearest);
    std::ranges::sort(casters, {}, batchThenNearest);
    // Blending needs the farthest first: distances 10 and 4 become -10 and -4. The sorting order
    // outranks distance, and the batch key plays no part.
    std::ranges::sort(transparent, {},
                      [](const Item& item) { return std::pair(item.Entry->Source->SortingOrder, -item.Distance); });
}

void MeshPass::Consider(const FrameView& view, const RendererList::Entry& entry) {
    const Vec3 offset = entry.Center - view.Eye();
    const float distance = glm::length(offset);
    // Fog counts horizontal distance only, so height alone never hides an object. For the size
    // test, a radius of 0.5 at 600 pixels per metre gives 300, which is too small beyond 400
    // metres.
    if (!entry.Shape || glm::length(Vec2(offset.x, offset.z)) - entry.Radius > view.FogDistance ||
        entry.Radius * view.PixelsPerMetre < SmallestRadius * distance)
        return;

    // A shadow falls up to a few times as far as its caster is large.
    constexpr float ShadowLengthInRadii = 4;
    // An object beyond the range may still throw a shadow into it. With a range of 45, one of
    // radius 2 at 50 metres counts, as 50 - 8 is 42.
    const bool mayCast = view.ShadowDistance > 0 && distance - ShadowLengthInRadii * entry.Radius < view.ShadowDistance;
    const bool inView = view.Visible.Intersects(entry.Center, entry.Radius);
    auto& renderer = *entry.Source;
    if ((!inView && !mayCast) || !view.ShowsLayer(renderer.Object().Layer()) || !renderer.IsShownFrom(view.Lod))
        return;

    const auto& material = renderer.Surface ? *renderer.Surface : *plainMaterial;
    const bool blends = material.IsTransparent() || renderer.Tint.a < 1;
    Item item{.Entry = &entry,
              .Surface = &material,
              .Shape = entry.Shape.get(),
              .Distance = distance,
              .Skinned = entry.Shape->IsSkinned() && !renderer.Palette().empty(),
              .TwoSided = material.TwoSided};

    // The caster is a copy, so making it two-sided leaves `item` as it was for the lists below.
    // `InShadowRange` is still false in it, which keeps casters from splitting into needless
    // batches.
    if (mayCast && !blends && renderer.Shadows != ShadowCasting::Off)
        casters.emplace_back(item).TwoSided |= renderer.Shadows == ShadowCasting::TwoSided;
    if (inView && renderer.Shadows != ShadowCasting::ShadowsOnly) {
        // Measured to the nearest point of the sphere, so an object partly within range gets
        // shadows. While the shadow distance is 0 this is false even around the eye.
        item.InShadowRange = renderer.ReceivesShadows && std::max(distance - entry.Radius, 0.0f) < view.ShadowDistance;
        (blends ? transparent : opaque).push_back(item);
        renderers.MarkDrawn(renderer);
    }
}

void MeshPass::DrawCasters(const FrameView& view, const ShadowCascade& cascade) {
    const Frustum covered(cascade.ToClip, view.Eye());
    castersOfCascade.clear();
    // A variant is compiled when its kind of object first comes into sight, rather than later when it comes near.
    for (const bool skinned : {false, true}) {
        if (shaders.IsCompiled(casterShader, {.Skinned = skinned}))
            continue;
        // One opaque object stands in for its kind. `Nowhere` sends its points to x = 2 with w =
        // 1, outside the clip range, so the shader is compiled and no depth is written.
        if (const auto sample = std::ranges::find(opaque, skinned, &Item::Skinned); sample != opaque.end())
            DrawItems(view, std::span(sample, 1), &Nowhere);
    }
    for (const auto& item : casters) {
        if (covered.Intersects(item.Entry->Center, item.Entry->Radius)) {
            // Picking in order keeps the casters sorted, so like ones stay together for
            // `DrawItems`.
            castersOfCascade.push_back(item);
            renderers.MarkDrawn(*item.Entry->Source);
        }
    }
    DrawItems(view, castersOfCascade, &cascade);
}

void MeshPass::DrawOpaque(const FrameView& view) {
    DrawItems(view, opaque);
}

void MeshPass::DrawTransparent(const FrameView& view) {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The colour is mixed by the source's alpha, while the frame's own alpha is kept.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Transparent surfaces are still tested against depth but do not write it, so they cannot cut
    // out others drawn after them. The mask must be restored, as it also governs clearing.
    glDepthMask(GL_FALSE);
    DrawItems(view, transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void MeshPass::DrawItems(const FrameView& view, std::span<const Item> items, const ShadowCascade* cascade) {
    // Only neighbours are joined: the keys A, A, B, A give three batches. That keeps the
    // back-to-front order of transparent items.
    while (!items.empty()) {
        const auto key = items.front().BatchKey();
        const auto end = std::ranges::find_if(items, [&](const Item& item) { return item.BatchKey() != key; });
        DrawBatch(view, {items.begin(), end}, cascade);
        items = {end, items.end()};
    }
    glEnable(GL_CULL_FACE);
}

void MeshPass::DrawBatch(const FrameView& view, std::span<const Item> batch, const ShadowCascade* cascade) {
    const auto& material = *batch[0].Surface;
    const bool cutout = material.AlphaCutoff > 0;
    // Casters need no texture unless its alpha cuts holes in their shadow, and they do not receive
    // shadows while being drawn into a cascade.
    ShaderVariant variant{.Shadows = batch[0].InShadowRange && !cascade,
                          .Skinned = batch[0].Skinned,
                          .Textured = material.BaseTexture && (cutout || !cascade),
                          .Cutout = cutout};
    if (variant.Textured) {
        // A texture made without mipmaps, such as a blob shadow, is read as it asks to be.
        const auto& own = material.BaseTexture->Sampling();
        material.BaseTexture->Bind(view.Output.Objects(), texture_unit::Base,
                                   own.Mipmaps ? view.SurfaceSampling() : own);
    }
    SetEnabled(GL_CULL_FACE, !batch[0].TwoSided);

    const auto& shader = cascade ? casterShader : material.Program ? material.Program : plainMaterial->Program;
    // This must be asked before `Use`, after which the variant would no longer count as new.
    const bool isNew = !shaders.IsCompiled(shader, variant);
    const auto* program = shaders.Use(shader, variant, material);
    if (program && cascade)
        program->Set("toCascade", cascade->ToClip);
    DrawGeometry(view, batch, program);

    // Compiling takes several frames' time. Do now what walking into or out of the shadows' range would need later;
    // the depth test hides this second drawing.
    if (isNew && program && !cascade && view.ShadowDistance > 0 && !glIsEnabled(GL_BLEND)) {
        // Blended batches are kept out above, since a second drawing would show in them. One item
        // is enough, as only the compiling matters.
        variant.Shadows = !variant.Shadows;
        DrawGeometry(view, batch.first(1), shaders.Use(shader, variant, material));
    }
}

void MeshPass::DrawGeometry(const FrameView& view, std::span<const Item> batch, const gl::Program* program) {
    if (!program)
        return;
    const auto& geometry = batch[0].Shape->Uploaded(view.Output.Objects());
    instances.clear();
    for (const auto& item : batch) {
        Mat4 place = item.Entry->ToWorld;
        // Placing objects relative to the eye keeps the numbers small, where floats are precise:
        // 5000.25 seen from 5000 becomes 0.25. The zero leaves the matrix's last element alone.
        place[3] -= Vec4(view.Eye(), 0);
        instances.push_back({RowsOf(place), item.Entry->Source->Tint});
    }

    if (!batch[0].Skinned)
        return geometry.DrawInstances(instances);
    // `jointRows` holds the pose of a single object, so skinned ones are drawn one at a time.
    // Joints past `MaxJoints` are dropped; a full palette is 64 times 3 rows.
    for (std::size_t index = 0; index < batch.size(); ++index) {
        const auto palette = batch[index].Entry->Source->Palette();
        jointRows.clear();
        for (const auto& joint : palette.first(std::min<std::size_t>(palette.size(), MaxJoints)))
            std::ranges::copy(RowsOf(joint), std::back_inserter(jointRows));
        program->Set("jointRows", jointRows);
        geometry.DrawInstances({&instances[index], 1});
    }
}

}  // namespace quarne::engine
