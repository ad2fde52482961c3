/*
 * Turns one grid of weights per layer into what drawing a terrain tile needs: smoothed weights, a
 * base map of blended colours, and a coarse table of how much ground each layer covers. The
 * constructor checks the sizes, then smooths first, because the base map and the table are both
 * computed from the smoothed weights. Questions about patches are answered from the table, so
 * their cost does not grow with the resolution.
 */
#include "engine/landscape/alpha_map.hpp"

#include "base/errors.hpp"

#include <algorithm>

namespace quarne::engine {
namespace {

constexpr int CoverageDepth = 5;
constexpr int CoverageBlocks = 1 << CoverageDepth;

/// Blurs along rows or columns. The ends of a line are left alone, so that two tiles still agree on their border.
void Blur(std::span<std::uint8_t> grid, int resolution, std::size_t alongLine, std::size_t toNextLine) {
    // Reads come from a copy. Otherwise a texel that was just blurred would feed its new value
    // into the next one.
    const base::Bytes source(grid.begin(), grid.end());
    for (int line = 0; line < resolution; ++line) {
        for (int place = 1; place < resolution - 1; ++place) {
            const auto index = line * toNextLine + place * alongLine;
            // The + 2 rounds to the nearest value. A step of 0, 0, 255, 255 gives 257 / 4 = 64 and
            // 767 / 4 = 191 in the middle, which still add up to 255.
            grid[index] = (source[index - alongLine] + 2 * source[index] + source[index + alongLine] + 2) / 4;
        }
    }
}

}  // namespace

AlphaMap::AlphaMap(int texelsPerSide, std::vector<Asset<TerrainLayer>> terrainLayers, base::Bytes layerWeights)
    : resolution(texelsPerSide), layers(std::move(terrainLayers)), weights(std::move(layerWeights)) {
    if (resolution < 2 || layers.empty() || weights.size() != layers.size() * resolution * resolution)
        throw base::InvalidArgument("weights", "An alpha map needs layers, and a full grid of weights for each.");
    SmoothLayers();
    PaintBaseMap();
    MeasureCoverage();
}

Asset<AlphaMap> AlphaMap::FromIndices(int resolution, std::vector<Asset<TerrainLayer>> layers, base::ByteSpan indices) {
    base::Bytes weights(layers.size() * indices.size());
    for (std::size_t texel = 0; texel < indices.size(); ++texel) {
        if (indices[texel] >= layers.size())
            throw base::InvalidArgument("indices", "An alpha map names a layer that it does not have.");
        // The other weights stay 0. With four texels, texel 2 of layer 1 is at 1 * 4 + 2 = 6. A
        // count of indices that does not match the resolution is caught by the constructor.
        weights[indices[texel] * indices.size() + texel] = UINT8_MAX;
    }
    return std::make_shared<AlphaMap>(resolution, std::move(layers), std::move(weights));
}

float AlphaMap::Weight(int x, int z, int layer) const {
    return static_cast<float>(weights.at((static_cast<std::size_t>(layer) * resolution + z) * resolution + x)) /
           UINT8_MAX;
}

base::ByteSpan AlphaMap::SmoothWeights(int layer) const {
    const auto texels = weights.size() / layers.size();
    return std::span(smoothWeights).subspan(layer * texels, texels);
}

std::vector<int> AlphaMap::LayersIn(PatchId patch) const {
    std::vector<int> present;
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        if (CoverageOf(layer, patch) > 0)
            present.push_back(layer);
    }
    // Stable, so that layers with equal coverage keep their index order.
    std::ranges::stable_sort(present, std::greater(), [&](int layer) { return CoverageOf(layer, patch); });
    return present;
}

int AlphaMap::CountLayersIn(PatchId patch) const {
    int count = 0;
    for (int layer = 0; layer < std::ssize(layers); ++layer)
        count += CoverageOf(layer, patch) > 0;
    return count;
}

std::uint64_t AlphaMap::CoverageOf(int layer, PatchId patch) const {
    // A patch at depth 2 spans 8 blocks a side, and cell (3, 1) starts at block (24, 8). Below
    // depth 5 a patch is smaller than a block, so neighbours share one and get the same answer.
    const int side = std::max(1, CoverageBlocks >> patch.Depth);
    const Int2 first = patch.Cell * CoverageBlocks / (1 << patch.Depth);
    std::uint64_t total = 0;
    for (int z = first.y; z < first.y + side; ++z) {
        for (int x = first.x; x < first.x + side; ++x)
            total += coverage[(layer * CoverageBlocks + z) * CoverageBlocks + x];
    }
    return total;
}

void AlphaMap::SmoothLayers() {
    smoothWeights = weights;
    const auto texels = weights.size() / layers.size();
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const auto grid = std::span(smoothWeights).subspan(layer * texels, texels);
        // First along X, then along Z. A texel on the border is mixed only with others on the same
        // border.
        Blur(grid, resolution, 1, resolution);
        Blur(grid, resolution, resolution, 1);
    }
}

void AlphaMap::PaintBaseMap() {
    baseMap = Image::Filled(Int2(resolution));
    const auto texels = baseMap.Pixels.size();
    std::vector<Color> colors;
    // With an alpha of 1, the alpha of the sum below adds up the weights, which need not total
    // 255. Where they are all 0, the first layer's colour is used.
    for (const auto& layer : layers)
        colors.emplace_back(Vec3(layer ? layer->Average() : White), 1);

    for (std::size_t texel = 0; texel < texels; ++texel) {
        Color sum = Transparent;
        for (std::size_t layer = 0; layer < layers.size(); ++layer)
            sum += colors[layer] * static_cast<float>(smoothWeights[layer * texels + texel]);
        baseMap.Pixels[texel] = ToPixel(sum.a > 0 ? sum / sum.a : colors.front());
    }
}

void AlphaMap::MeasureCoverage() {
    // A block takes in the texels on both its borders, since filtering reads them.
    const auto edgeOf = [&](Int2 block) { return block * (resolution - 1) / CoverageBlocks; };
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        const auto grid = SmoothWeights(layer);
        for (int index = 0; index < CoverageBlocks * CoverageBlocks; ++index) {
            const Int2 block(index % CoverageBlocks, index / CoverageBlocks);
            const Int2 first = edgeOf(block);
            // At resolution 65 block 0 takes texels 0 to 3 and block 1 takes 2 to 5. At resolution
            // 2 each block takes in the whole grid.
            const Int2 last = glm::min(edgeOf(block + 1) + 1, resolution - 1);
            // Appended by layer, then Z, then X, which is the order that `CoverageOf` indexes.
            auto& sum = coverage.emplace_back();
            for (int z = first.y; z <= last.y; ++z) {
                for (int x = first.x; x <= last.x; ++x)
                    sum += grid[z * resolution + x];
            }
        }
    }
}

}  // namespace quarne::engine
