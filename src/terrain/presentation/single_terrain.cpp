/*
 * Turns a location's package into one terrain tile in two phases. Preparing is a coroutine that
 * reads the height image, lets the procedural generator work on the heights if a profile is given,
 * and paints the surface classes of the installed map into an alpha map. Decoding, building the
 * height field and painting run as pool tasks, each awaited before its result is needed. Showing
 * then only has to put the finished data into the scene.
 */
#include "terrain/presentation/single_terrain.hpp"

#include "base/log.hpp"
#include "base/rounding.hpp"
#include "content/map/native_installed_map.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/scene_object.hpp"
#include "terrain/generation/procedural_terrain_generator.hpp"
#include "terrain/resolutions.hpp"
#include "terrain/surfaces/location_layers.hpp"
#include "terrain/surfaces/terrain_material_binding.hpp"
#include "terrain/surfaces/terrain_surface_palette.hpp"

#include <algorithm>

namespace quarne::terrain {
namespace {

using Heights = ProceduralTerrainGenerator::Heights;

// This is 2^12 + 1, so a request for 5000 is clamped to 4097 and stays there.
constexpr int MaxHeightmapResolution = 4097;
// Keeps the height field from having no vertical extent when the manifest's lowest and highest
// heights are equal.
constexpr float SmallestHeightRange = 0.01f;
constexpr float BaseMapDistance = 1100;

// Origin and size hold X first and Z second. An empty height range counts as 0 to 1, while a range
// of 120 to 180 gives a corner at height 120 and a vertical size of 60.
engine::Bounds BoundsOf(const content::GeoManifest& manifest) {
    if (manifest.Origin.size() < 2 || manifest.SizeMeters.size() < 2)
        throw base::InvalidData("The manifest does not say where the location lies and how large it is.");
    const auto& range = manifest.HeightRange;
    const float lowest = range.empty() ? 0 : range[0];
    const float highest = range.size() < 2 ? 1 : range[1];
    const engine::Vec3 corner(manifest.Origin[0], lowest, manifest.Origin[1]);
    return {corner, corner + engine::Vec3(manifest.SizeMeters[0], highest - lowest, manifest.SizeMeters[1])};
}

engine::GreyImage DecodeHeightImage(base::ByteSpan png) {
    try {
        return engine::DecodeGreyPng(png);
    } catch (const base::InvalidData&) {
        throw base::InvalidData("Unable to decode heightmap PNG.");
    }
}

// Takes the nearest pixel for each sample, without blending. The outermost samples meet the
// outermost pixels: with 33 samples over 65 pixels, sample 16 reads pixel 16 / 32 * 64 = 32. The
// division needs a resolution above 1, which `Prepare` ensures by never going below 33.
Heights Resample(const engine::GreyImage& image, int resolution) {
    const auto nearest = [&](int sample, int pixels) {
        return base::RoundHalfToEven(static_cast<double>(sample) / (resolution - 1) * (pixels - 1));
    };
    Heights heights;
    heights.reserve(static_cast<std::size_t>(resolution) * resolution);
    for (int z = 0; z < resolution; ++z) {
        // Samples run from south to north but the image begins at its north edge, so z = 0 reads
        // the last row.
        const std::size_t row = image.Size.y - 1 - nearest(z, image.Size.y);
        for (int x = 0; x < resolution; ++x)
            heights.push_back(image.Values[row * image.Size.x + nearest(x, image.Size.x)]);
    }
    return heights;
}

engine::Asset<engine::AlphaMap> PaintSurfaces(const base::Bytes& classes, int resolution,
                                              const content::TerrainLayerList& layers) {
    const auto palette = TerrainSurfacePalette::Build(classes, layers);
    // Only the log uses this number of samples that fall on local layer 0.
    const auto onFirstLayer =
        std::ranges::count_if(classes, [&](std::uint8_t id) { return palette.LocalLayerBySurface.at(id) == 0; });
    base::LogInfo("Terrain surface map: alpha={0}, globalLayers={1}, localLayers={2}, dominantLocal0={3:P1}, "
                  "unknownSamples={4}",
                  resolution, layers.Layers.size(), palette.Layers.size(),
                  static_cast<double>(onFirstLayer) / palette.SampleCount, palette.UnknownSampleCount);
    return TerrainSurfacePalette::Paint(palette, resolution, classes);
}

}  // namespace

engine::RoutineOf<SingleTerrain> SingleTerrain::Prepare(engine::Engine& engine, Recipe recipe) {
    auto& pool = engine.Tasks();
    const int resolution = NearestHeightmapResolution(recipe.HeightmapResolution, MaxHeightmapResolution);
    const int alpha = std::max(MinAlphamapResolution, recipe.AlphamapResolution);

    // The task captures the shared pointer itself, which keeps the package alive while it decodes.
    // The image is decoded even when a profile is given, so an unreadable one fails the build
    // either way.
    auto heights = co_await ResultOf(pool.Run([package = recipe.Package, resolution](const std::stop_token&) {
        return Resample(DecodeHeightImage(package->HeightmapPng), resolution);
    }));
    const auto bounds = BoundsOf(recipe.Package->Manifest);
    const engine::Vec3 size(bounds.Size().x, std::max(SmallestHeightRange, bounds.Size().y), bounds.Size().z);
    // The manifest is a copy because generating may change its default spawn, while the package is
    // const.
    SingleTerrain terrain{.Manifest = recipe.Package->Manifest, .Position = bounds.Min};
    if (recipe.Profile) {
        // Works on `heights` in place, so it has to finish before they are moved into the height
        // field below.
        co_await ProceduralTerrainGenerator::Generate({heights, resolution}, terrain.Manifest, *recipe.Profile,
                                                      recipe.Seed, recipe.RowsPerFrame);
        base::LogInfo("Client procedural terrain generated: seed={0}, resolution={1}.", recipe.Seed, resolution);
    }
    // Without `mutable` the captured heights would be const, and the inner move would copy them.
    terrain.Heights =
        co_await ResultOf(pool.Run([heights = std::move(heights), resolution, size](const std::stop_token&) mutable {
            return std::make_shared<engine::HeightField>(resolution, std::move(heights), size);
        }));

    auto layers = RequireTerrainLayers(*recipe.SurfaceRegistry, *recipe.Package);
    // Covers the same rectangle as the heights, so that surfaces and relief line up.
    auto classes = co_await ResultOf(engine.Service<content::NativeInstalledMap>().SampleTerrainClassesAsync(
        alpha, bounds.Min.x, bounds.Min.z, size.x, size.z));
    terrain.Surfaces =
        co_await ResultOf(pool.Run([classes = std::move(classes), alpha, layers = std::move(layers)](
                                       const std::stop_token&) { return PaintSurfaces(classes, alpha, layers); }));
    co_return terrain;
}

// Needs a prepared terrain, since the log line dereferences both `Heights` and `Surfaces`.
// Location "abc" in version "3" becomes the object "Terrain_abc_v3".
engine::TerrainTile& SingleTerrain::Show(engine::SceneObject& parent,
                                         const engine::Asset<engine::Material>& material) const {
    auto& object = parent.AddChild("Terrain_" + Manifest.LocationId + "_v" + Manifest.Version);
    object.SetPosition(Position);
    auto& tile = object.Add<engine::TerrainTile>();
    tile.SetHeights(Heights);
    tile.Surfaces = Surfaces;
    tile.DrawInstanced = true;
    tile.AutoConnect = true;
    // The right side is the constant above, since `SingleTerrain` has no member of that name.
    tile.BaseMapDistance = BaseMapDistance;
    TerrainMaterialBinding::Apply(tile, material);
    object.Add<engine::TerrainCollider>();

    base::LogInfo("Terrain built: position={0}, size={1}, heightRes={2}, alphaRes={3}, layers={4}, material={5}, "
                  "quality={6}",
                  engine::VectorText(Position), engine::VectorText(tile.Size()), Heights->Resolution(),
                  Surfaces->Resolution(), Surfaces->Layers().size(), TerrainMaterialBinding::Describe(&tile),
                  tile.Service<engine::Quality>().LevelName());
    return tile;
}

}  // namespace quarne::terrain
