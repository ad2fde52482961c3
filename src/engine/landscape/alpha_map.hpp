#pragma once

#include "engine/landscape/height_field.hpp"
#include "engine/landscape/terrain_layer.hpp"

namespace quarne::engine {

/// Which layers cover a terrain tile where, with the base map that stands in for them in the distance. The first and
/// the last texel of a row lie on the tile's borders. Like a `HeightField`, it is best made in a background task.
class AlphaMap {
public:
    /// `layerWeights` holds one grid for each layer, row after row along Z, from 0 to 255. An empty layer is white.
    /// Raises `InvalidArgument` without layers or when the sizes do not fit.
    AlphaMap(int texelsPerSide, std::vector<Asset<TerrainLayer>> terrainLayers, base::Bytes layerWeights);

    /// Gives each texel wholly to the layer with that index.
    static Asset<AlphaMap> FromIndices(int resolution, std::vector<Asset<TerrainLayer>> layers, base::ByteSpan indices);

    int Resolution() const { return resolution; }
    const std::vector<Asset<TerrainLayer>>& Layers() const { return layers; }
    /// From 0 to 1.
    float Weight(int x, int z, int layer) const;

    /// Of the same resolution; row 0 lies at Z = 0.
    const Image& BaseMap() const { return baseMap; }
    /// A layer's weights as they are drawn, with the steps between texels smoothed away.
    base::ByteSpan SmoothWeights(int layer) const;
    /// The layers that show in a patch, the most widespread first.
    std::vector<int> LayersIn(PatchId patch) const;
    int CountLayersIn(PatchId patch) const;

private:
    std::uint64_t CoverageOf(int layer, PatchId patch) const;
    void SmoothLayers();
    void PaintBaseMap();
    void MeasureCoverage();

    int resolution;
    std::vector<Asset<TerrainLayer>> layers;
    base::Bytes weights;
    base::Bytes smoothWeights;
    Image baseMap;
    /// The sum of each layer's weights in each block of a coarse grid.
    std::vector<std::uint32_t> coverage;
};

}  // namespace quarne::engine
