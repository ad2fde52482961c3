/*
 * Reduces a location's terrain layers to those one tile needs, and turns the tile's surface ids
 * into an alpha map over them. Build counts the samples per surface, sums them per global layer
 * and numbers the used layers anew. Paint then needs that same result, since its indices point
 * into the palette's own layer list.
 */
#include "terrain/surfaces/terrain_surface_palette.hpp"

#include "base/errors.hpp"
#include "engine/landscape/alpha_map.hpp"

#include <algorithm>
#include <array>
#include <functional>

namespace quarne::terrain::TerrainSurfacePalette {
namespace {

constexpr int SurfaceIdCount = 256;

std::optional<int> GlobalLayerOf(int surfaceId, const content::TerrainLayerList& globalLayers) {
    // An index outside the layer list counts as no layer at all, so callers may index with
    // whatever comes back.
    const auto found = globalLayers.LayerIndexBySurfaceId.find(surfaceId);
    if (found == globalLayers.LayerIndexBySurfaceId.end() || found->second < 0 ||
        found->second >= std::ssize(globalLayers.Layers))
        return std::nullopt;
    return found->second;
}

std::vector<int> UsedLayersInOrder(const std::vector<int>& usage) {
    std::vector<int> used;
    for (int layer = 0; layer < std::ssize(usage); ++layer) {
        if (usage[layer] > 0)
            used.push_back(layer);
    }
    // With usage {5, 0, 9, 5} the order is 2, 0, 3: the stable sort leaves the tied layers 0 and 3
    // as they were. Without samples layer 0 is still returned, so a palette has at least one
    // layer.
    std::ranges::stable_sort(used, std::greater(), [&](int layer) { return usage[layer]; });
    return used.empty() ? std::vector{0} : used;
}

}  // namespace

Result Build(base::ByteSpan surfaceIds, const content::TerrainLayerList& globalLayers) {
    if (globalLayers.Layers.empty())
        throw base::InvalidArgument("globalLayers", "At least one global TerrainLayer is required.");

    std::array<int, SurfaceIdCount> samplesOfSurface{};
    for (const auto id : surfaceIds)
        ++samplesOfSurface[id];

    Result palette{.SampleCount = static_cast<int>(surfaceIds.size())};
    std::map<std::uint8_t, int> globalLayerBySurface;
    std::vector<int> usage(globalLayers.Layers.size());
    for (int id = 0; id < SurfaceIdCount; ++id) {
        if (samplesOfSurface[id] == 0)
            continue;
        const auto layer = GlobalLayerOf(id, globalLayers);
        palette.UnknownSampleCount += layer ? 0 : samplesOfSurface[id];
        usage[layer.value_or(0)] += samplesOfSurface[id];
        globalLayerBySurface[id] = layer.value_or(0);
    }

    const auto used = UsedLayersInOrder(usage);
    for (const int layer : used)
        palette.Layers.push_back(globalLayers.Layers[layer]);
    // Every layer in this map had samples added to its usage, so the search always finds it.
    for (const auto [id, layer] : globalLayerBySurface)
        palette.LocalLayerBySurface[id] = static_cast<int>(std::ranges::find(used, layer) - used.begin());
    return palette;
}

engine::Asset<engine::AlphaMap> Paint(const Result& palette, int resolution, base::ByteSpan surfaceIds) {
    // Ids the palette does not know stay at zero and are painted with its first layer.
    std::array<std::uint8_t, SurfaceIdCount> layerOfSurface{};
    for (const auto [id, layer] : palette.LocalLayerBySurface)
        layerOfSurface[id] = layer;
    base::Bytes layers(surfaceIds.size());
    std::ranges::transform(surfaceIds, layers.begin(), [&](std::uint8_t id) { return layerOfSurface[id]; });
    return engine::AlphaMap::FromIndices(resolution, palette.Layers, layers);
}

}  // namespace quarne::terrain::TerrainSurfacePalette
