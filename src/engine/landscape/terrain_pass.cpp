/*
 * Draws the enabled terrain tiles patch by patch. `Collect` has to run first in a frame: it drops
 * the resources of absent tiles, selects patches for the others and sorts them by distance. The
 * shadow and the main drawing then walk that one list, each with its own visibility test. For the
 * main drawing, distance and layer count decide the shader variant, from the base map alone up to
 * blended layers with fading and shadows.
 */
#include "engine/landscape/terrain_pass.hpp"

#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace quarne::engine {
namespace {

/// What a patch may cost.
struct Detail {
    // Nearby patches with more layers are split while they can be. At the finest depth the surplus
    // is left undrawn.
    int MaxLayers;
    /// In metres. Further off, the textures would have blurred into the colours of the base map anyway.
    float Distance;
};

/// From this share of the detail distance on, the layers fade into the base map. The shader agrees.
constexpr float FadeStart = 0.6f;
constexpr float NoiseRepeatMetres = 173;
/// These few hold most of the ground's pixels.
constexpr int NearestPatches = 12;

Detail DetailOf(const FrameView& view, const TerrainTile& tile) {
    // A tile that asks for 1000 m gets 300 with rich shading and 70 without. The lower limit keeps
    // the distance above zero for a tile that asks for none.
    const auto limit = view.Settings.Pipeline().RichShading ? Detail{texture_unit::MaxLayers, 300} : Detail{4, 70};
    return {limit.MaxLayers, Clamp(tile.BaseMapDistance, 0.01f, limit.Distance)};
}

/// The lean pipeline spends its small shadow map on objects alone.
bool CastsShadows(const FrameView& view, const TerrainTile& tile) {
    return tile.CastsShadows && view.ShadowDistance > 0 && view.Settings.Pipeline().RichShading;
}

/// From metres within the tile to a texture whose outermost texels lie on the tile's borders.
Vec4 GridMapping(Vec3 tileSize, int resolution) {
    // The first two numbers scale, the last two shift. With 4 texels over 100 m, 0 m maps to 0.125
    // and 100 m to 0.875, the centres of the outermost texels.
    const float texel = 1 / static_cast<float>(resolution);
    return {(1 - texel) / Vec2(tileSize.x, tileSize.z), Vec2(texel / 2)};
}

/// From metres within the tile to a texture that repeats across the whole world.
Vec4 RepeatMapping(Vec3 tileOrigin, Vec2 metres) {
    // Far from the origin whole repeats are taken off, to keep precision. The shader's turned copy repeats after five.
    constexpr double CommonRepeat = 5;
    // The minimum prevents a division by zero. An origin at 1003 m with a size of 4 m is 250.75
    // repeats, of which 0.75 remains.
    const glm::dvec2 size = glm::max(metres, 0.01f);
    return {1.0 / size, glm::mod(glm::dvec2(tileOrigin.x, tileOrigin.z) / size, CommonRepeat)};
}

Asset<AlphaMap> MakePlainSurfaces() {
    const auto grey = std::make_shared<TerrainLayer>(TerrainLayer{.Tint = {0.5f, 0.5f, 0.5f, 1}});
    // Two is the smallest resolution that an alpha map accepts. The four zero bytes give each
    // texel to the grey layer.
    return AlphaMap::FromIndices(2, {grey}, base::Bytes(4));
}

}  // namespace

TerrainPass::TerrainPass(Engine& owner, ShaderLibrary& library)
    : engine(owner), shaders(library), defaultMaterial(DefaultTerrainMaterial(owner)),
      plainSurfaces(MakePlainSurfaces()), plainTexture("White", Image::Filled({4, 4}, White)) {}

void TerrainPass::ForgetAbsentTiles() {
    const auto& tiles = engine.Service<EnabledTerrainTiles>();
    // Compares addresses without following them, since a tile that is no longer listed may already
    // be gone.
    std::erase_if(resources, [&](const auto& entry) { return std::ranges::find(tiles, entry.first) == tiles.end(); });
}

void TerrainPass::Collect(const FrameView& view) {
    ForgetAbsentTiles();
    // Last frame's items may point into resources that were just erased, so they go before
    // anything can read them.
    items.clear();
    for (const auto* tile : engine.Service<EnabledTerrainTiles>()) {
        if (tile->Heights() && tile->DrawHeightmap && view.ShowsLayer(tile->Object().Layer()))
            CollectTile(view, *tile);
    }
    // Nearest first across all tiles, so that near ground hides far ground before it is shaded.
    // `Draw` also relies on this to count the nearest patches.
    std::ranges::sort(items, {}, [](const Item& item) { return item.Selected.Nearest; });
}

void TerrainPass::CollectTile(const FrameView& view, const TerrainTile& tile) {
    const Vec3 origin = tile.Object().Position();
    // An error of 5 pixels at 1000 pixels per metre allows 0.005 m for each metre, or half a metre
    // at 100 m. Less than one pixel is not accepted, as 0 would split any uneven ground to the
    // finest depth.
    const PatchView patchView{view.Eye() - origin, std::max(tile.PixelError, 1.0f) / view.PixelsPerMetre};
    const auto inWorld = [&](const SelectedPatch& patch) {
        // Lowered by the skirt, so that a patch is kept while only its skirt is in view.
        return Bounds{patch.Box.Min + origin - Up * patch.SkirtDepth, patch.Box.Max + origin};
    };
    const auto& surfaces = tile.Surfaces ? tile.Surfaces : plainSurfaces;
    const auto detail = DetailOf(view, tile);
    const auto judge = [&](const SelectedPatch& patch) {
        const Vec3 gap = glm::clamp(patchView.Eye, patch.Box.Min, patch.Box.Max) - patchView.Eye;
        // Ground outside the view can still throw a shadow into it, so casters are kept up to
        // twice the shadow distance. The fog limit, measured horizontally, applies to them too.
        const bool mayCast = CastsShadows(view, tile) && patch.Nearest < 2 * view.ShadowDistance;
        if (glm::length(Vec2(gap.x, gap.z)) > view.FogDistance || !(mayCast || view.Visible.Intersects(inWorld(patch))))
            return PatchVerdict::Unseen;
        // Beyond the detail distance only the base map is drawn, so the number of layers does not
        // matter there.
        const bool isCrowded = patch.Nearest < detail.Distance && surfaces->CountLayersIn(patch.Id) > detail.MaxLayers;
        return isCrowded ? PatchVerdict::TooComplex : PatchVerdict::Fine;
    };
    SelectPatches(*tile.Heights(), patchView, std::cref(judge), selected);
    if (selected.empty())
        return;

    auto& pool = view.Output.Objects();
    auto& held = resources[&tile];
    // The items below keep the addresses of `held` and of its patches. Both have to stay in place
    // while further patches and tiles are added.
    held.Follow(pool, tile, surfaces);
    for (const auto& patch : selected)
        items.push_back({&tile, &held, &held.PatchAt(pool, patch.Id), patch, inWorld(patch)});
}

void TerrainPass::DrawCasters(const FrameView& view, const ShadowCascade& cascade) {
    const Frustum covered(cascade.ToClip, view.Eye());
    for (const auto& item : items) {
        // The list also holds patches of tiles that cast nothing, and ones outside this cascade.
        if (!CastsShadows(view, *item.Tile) || !covered.Intersects(item.Box))
            continue;
        if (const auto* program = UseProgram(view, item, {.ShadowCaster = true})) {
            program->Set("toCascade", cascade.ToClip);
            item.Patch->Triangles.Draw();
        }
    }
}

void TerrainPass::Draw(const FrameView& view) {
    // Rich shaders on a software renderer are too slow for play anyway, and would take many seconds.
    const bool isPlayable = !view.Settings.Pipeline().RichShading || !view.Output.Device().IsSoftware;
    // The variant with one layer stands for the whole set, since compiling them all includes it.
    // Only the nearest tile's shader is looked at, so another one gets its turn when its tile
    // comes first.
    if (isPlayable && !items.empty() && !shaders.IsCompiled(ShaderOf(*items.front().Tile), {.Layers = 1}))
        CompileAllVariants(view, items.front());

    int drawn = 0;
    for (const auto& item : items) {
        if (!view.Visible.Intersects(item.Box))
            continue;
        const auto detail = DetailOf(view, *item.Tile);
        const int layers = Clamp(static_cast<int>(item.Patch->Layers.size()), 0, detail.MaxLayers);
        // With a detail distance of 300 m, fading begins at 180. A patch from 100 to 170 m does
        // without it, one from 100 to 200 m needs it, and one that begins at 300 m gets the base
        // map alone.
        const bool detailed = item.Selected.Nearest < detail.Distance && layers > 0;
        DrawPatch(view, item,
                  {.Shadows = item.Selected.Nearest < view.ShadowDistance,
                   .Fading = detailed && item.Selected.Farthest > FadeStart * detail.Distance,
                   .Layers = detailed ? layers : 0});
        if (++drawn == NearestPatches)
            view.Output.StartFillingPixels();
    }
}

/// Compiling a variant takes several frames' time, and drivers finish it only when it is drawn with. Drawing a
/// triangle without area with each of them, behind the loading screen, keeps that out of the game.
void TerrainPass::CompileAllVariants(const FrameView& view, Item sample) {
    const int maxLayers = DetailOf(view, *sample.Tile).MaxLayers;
    // `BindLayers` reads one index for each slot. Index 0 will do for them all, as an alpha map
    // has at least one layer.
    TileResources::Patch speck{.Layers = std::vector(maxLayers, 0)};
    constexpr gl::Attribute Position[] = {{.Components = 4}};
    constexpr Vec4 Point[] = {Vec4(0, 0, 0, 0)};
    constexpr std::uint32_t Triangle[] = {0, 0, 0};
    speck.Triangles = gl::Geometry(view.Output.Objects(), sizeof(Vec4), Position);
    speck.Triangles.Write(std::as_bytes(std::span(Point)), Triangle);
    // `sample` is a copy, so the item in the list keeps its own patch.
    sample.Patch = &speck;

    for (int layers = 0; layers <= maxLayers; ++layers) {
        // Fading needs at least one layer. Where an option cannot occur, both entries are false
        // and the same variant is merely drawn twice. Four layers with shadows make 2 + 4 * 4 = 18
        // different variants.
        for (const bool fading : {false, layers > 0}) {
            for (const bool shadows : {false, view.ShadowDistance > 0})
                DrawPatch(view, sample, {.Shadows = shadows, .Fading = fading, .Layers = layers});
        }
    }
}

void TerrainPass::DrawPatch(const FrameView& view, const Item& item, const ShaderVariant& variant) {
    const auto* program = UseProgram(view, item, variant);
    // Without a program the patch is left out.
    if (!program)
        return;
    const auto& tile = *item.Tile;
    program->Set("detailDistance", DetailOf(view, tile).Distance);
    program->Set("normalMapping", GridMapping(tile.Size(), tile.Heights()->NormalResolution()));
    program->Set("alphaMapping", GridMapping(tile.Size(), item.Resources->Surfaces().Resolution()));
    program->Set("noiseMapping", RepeatMapping(tile.Object().Position(), Vec2(NoiseRepeatMetres)));
    item.Resources->Normals().Bind(texture_unit::Normals);
    item.Resources->BaseMap().Bind(texture_unit::Base);
    BindLayers(view, *program, item, variant.Layers);
    item.Patch->Triangles.Draw();
}

// Fills one slot for each of the patch's first `count` layers, where `count` must not exceed
// `MaxLayers`. With 0 nothing is bound and both spans are empty.
void TerrainPass::BindLayers(const FrameView& view, const gl::Program& program, const Item& item, int count) const {
    const TerrainLayer blank;
    std::array<Vec4, texture_unit::MaxLayers> mappings;
    std::array<Vec4, texture_unit::MaxLayers> tints;
    for (int slot = 0; slot < count; ++slot) {
        const int index = item.Patch->Layers[slot];
        const auto& given = item.Resources->Surfaces().Layers()[index];
        // An empty layer is drawn white, as it is in the base map.
        const auto& layer = given ? *given : blank;
        const auto& texture = layer.Diffuse ? *layer.Diffuse : plainTexture;
        texture.Bind(view.Output.Objects(), texture_unit::FirstLayer + slot, view.SurfaceSampling());
        // The first slot gets no weights of its own, so the shader has to manage without them.
        if (slot > 0)
            item.Resources->Weights(index).Bind(texture_unit::FirstWeights + slot);
        mappings[slot] = RepeatMapping(item.Tile->Object().Position(), layer.TileSize);
        // The tint's alpha is not passed on. Its place carries the green of the layer's average
        // colour.
        tints[slot] = Vec4(Vec3(layer.Tint), layer.Average().g);
    }
    program.Set("layerMappings", std::span(mappings).first(count));
    program.Set("layerTints", std::span(tints).first(count));
}

const Asset<Shader>& TerrainPass::ShaderOf(const TerrainTile& tile) const {
    const auto& own = tile.MaterialTemplate;
    return own && own->Program ? own->Program : defaultMaterial->Program;
}

const gl::Program* TerrainPass::UseProgram(const FrameView& view, const Item& item, const ShaderVariant& variant) {
    // A tile's material without a shader still supplies its values, here to the default shader.
    const auto& material = item.Tile->MaterialTemplate ? *item.Tile->MaterialTemplate : *defaultMaterial;
    const auto* program = shaders.Use(ShaderOf(*item.Tile), variant, material);
    if (program) {
        // Relative to the eye, so the numbers stay small and precise near the viewer even far from
        // the world's origin.
        program->Set("tileOrigin", item.Tile->Object().Position() - view.Eye());
        // Casters get 0, which folds the skirt up to the border so that it throws no shadow.
        program->Set("skirtDepth", variant.ShadowCaster ? 0 : item.Selected.SkirtDepth);
    }
    return program;
}

}  // namespace quarne::engine
