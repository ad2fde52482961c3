#pragma once

#include "base/bytes.hpp"
#include "content/surfaces/surface_presentation_registry.hpp"

namespace quarne::engine {
class AlphaMap;
}

/// Picks from a location's terrain layers those that one tile shows. Any thread may call it.
namespace quarne::terrain::TerrainSurfacePalette {

struct Result {
    /// The most widespread first; equally widespread ones in the location's order.
    std::vector<engine::Asset<engine::TerrainLayer>> Layers;
    /// For each surface id among the samples, its index in `Layers`.
    std::map<std::uint8_t, int> LocalLayerBySurface;
    /// Samples whose surface has no layer, and which got the location's first.
    int UnknownSampleCount = 0;
    int SampleCount = 0;
};

/// Raises `InvalidArgument` when the location has no layers.
Result Build(base::ByteSpan surfaceIds, const content::TerrainLayerList& globalLayers);

/// Gives each texel of a square of samples wholly to the layer of its surface.
engine::Asset<engine::AlphaMap> Paint(const Result& palette, int resolution, base::ByteSpan surfaceIds);

}  // namespace quarne::terrain::TerrainSurfacePalette
