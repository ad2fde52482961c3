/*
 * Describes the ground under the player for a text report. The player's position picks a tile; its
 * material, its layers and the blend weights near the player are then written in that order. Each
 * layer's diffuse texture is shrunk and measured, to tell a real picture from one flat colour. A
 * missing player, tile or alphamap ends the probe early with a line that says so, while a missing
 * layer or texture is only noted in its place.
 */
#include "world/diagnostics/surface_probe.hpp"

#include "base/rounding.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/scene/scene.hpp"
#include "terrain/surfaces/terrain_material_binding.hpp"

#include <algorithm>
#include <set>

namespace quarne::world::diagnostics {
namespace {

using engine::TerrainTile;
using engine::Vec3;

constexpr int ThumbnailSide = 32;
constexpr Vec3 LuminanceWeights{0.2126f, 0.7152f, 0.0722f};
// Below either of these a texture counts as one flat colour.
constexpr double FlatVariance = 0.00008;
constexpr float FlatRange = 0.025f;

// Counted in alphamap texels. It is odd so that the player's texel can be in the middle, with 4 on
// either side.
constexpr int WindowSide = 9;
constexpr float SmallestListedWeight = 0.0001f;

// Extends the line its caller has just begun. Sums and extremes are gathered in one pass, and the
// figures are worked out from them at the end.
void AppendPixelStatistics(Report& report, const engine::Image& thumbnail) {
    float darkest = 1;
    float brightest = 0;
    double sum = 0;
    double sumOfSquares = 0;
    std::set<int> coarseColors;
    for (const auto& pixel : thumbnail.Pixels) {
        const float luminance = glm::dot(Vec3(engine::ToColor(pixel)), LuminanceWeights);
        darkest = std::min(darkest, luminance);
        brightest = std::max(brightest, luminance);
        sum += luminance;
        sumOfSquares += static_cast<double>(luminance) * luminance;
        // Keeps the upper 4 bits of each channel, so that near shades count as one colour. For
        // example (200, 100, 50) becomes 12, 6, 3 and is stored as 0xC63.
        coarseColors.insert((pixel.r >> 4) << 8 | (pixel.g >> 4) << 4 | pixel.b >> 4);
    }
    const auto count = static_cast<double>(thumbnail.Pixels.size());
    // The mean of the squares less the square of the mean. Rounding can push the result for an
    // even colour slightly below zero, hence the floor.
    const double variance = std::max(0.0, sumOfSquares / count - (sum / count) * (sum / count));
    // The two tests catch different cases. Half the pixels at 0.50 and half at 0.52 have a
    // variance of 0.0001, which passes, but a range of 0.02, which is flat. One pixel in 1024 that
    // is 0.2 brighter passes on range, but its variance of about 0.00004 is flat.
    const bool isFlat = variance < FlatVariance || brightest - darkest < FlatRange;
    report.Append(" avgRgb={0} lumRange={1:F3}..{2:F3} variance={3:F6} qColors={4} signal={5}",
                  Group(Vec3(thumbnail.Average()), 3), darkest, brightest, variance, coarseColors.size(),
                  isFlat ? "FLAT" : "TEXTURED");
}

void AppendTexturePixelProbe(Report& report, std::string_view prefix, const engine::Texture* texture) {
    if (!texture)
        return report.Line("{0}=missing", prefix);
    const auto& sampling = texture->Sampling();
    report.Line("{0} name={1} size={2}x{3} format=Rgba graphicsFormat=Rgba8 readable=True", prefix, texture->Name(),
                texture->Size().x, texture->Size().y);
    report.Append(" mipmaps={0} filter={1} wrap={2} aniso={3}", sampling.Mipmaps,
                  sampling.Smooth ? "Smooth" : "Nearest", sampling.Repeat ? "Repeat" : "Clamp", sampling.Anisotropy);
    // Shrinking first bounds the work to 32 x 32 = 1024 pixels, however large the texture is.
    AppendPixelStatistics(report, texture->Pixels().Resized(engine::Int2(ThumbnailSide)));
}

// A null layer still gets its line, so the indexes here agree with those of the weights listed
// later.
void AppendLayer(Report& report, int index, const engine::TerrainLayer* layer) {
    const auto* diffuse = layer ? layer->Diffuse.get() : nullptr;
    report.Line("  layer[{0}] name={1} diffuse={2}", index, layer ? layer->Name : "MISSING",
                diffuse ? diffuse->Name() : "MISSING");
    if (diffuse)
        report.Append("({0}x{1})", diffuse->Size().x, diffuse->Size().y);
    if (layer)
        report.Append(" tile={0:F1}x{1:F1} diffuseRemap={2}..{3}", layer->TileSize.x, layer->TileSize.y,
                      Group(engine::Transparent, 2), Group(layer->Tint, 2));
    // Comes last because it starts a line of its own, after which Append would no longer reach the
    // layer's line.
    AppendTexturePixelProbe(report, "    diffuse_probe", diffuse);
}

/// `offset` and `size` are the player's place on the tile and the tile's.
void AppendAlphamapProbe(Report& report, const engine::AlphaMap& surfaces, Vec3 offset, Vec3 size) {
    const int side = surfaces.Resolution();
    const auto cellAt = [&](float along, float length) {
        // Texels run from 0 to side - 1. At 250 on a tile 1000 long with 512 texels, 0.25 * 511 =
        // 127.75 gives texel 128.
        return base::RoundHalfToEven(engine::InverseLerp(0, length, along) * static_cast<float>(side - 1));
    };
    const engine::Int2 cell{cellAt(offset.x, size.x), cellAt(offset.z, size.z)};
    const int window = std::min(WindowSide, side);
    // Shifts the window inward at the tile's edges instead of cutting it. With 512 texels, cell 2
    // starts at 0 and cell 510 starts at 503, so 9 texels are read either way. On a map smaller
    // than 9 the window is the whole map and starts at 0.
    const auto first = glm::clamp(cell - WindowSide / 2, 0, side - window);

    std::vector<float> sums(surfaces.Layers().size());
    int dominant = 0;
    float greatest = 0;
    // One counter walks the window row by row: in a window of 9, texel 10 is column 1 of row 1.
    for (int texel = 0; texel < window * window; ++texel) {
        for (int layer = 0; layer < std::ssize(sums); ++layer) {
            const float weight = surfaces.Weight(first.x + texel % window, first.y + texel / window, layer);
            sums[layer] += weight;
            // The dominant layer is the one with the greatest weight in a single texel, not the
            // greatest average. A layer at 1.0 in one texel beats another at 0.9 throughout, and
            // on a tie the one met first stays.
            if (weight > greatest) {
                greatest = weight;
                dominant = layer;
            }
        }
    }

    report.Line("  alphamap_probe xy={0},{1} size={2}x{2} dominant={3} maxWeight={4:F3}", cell.x, cell.y, side,
                dominant, greatest);
    for (std::size_t layer = 0; layer < sums.size(); ++layer) {
        if (const float average = sums[layer] / static_cast<float>(window * window); average >= SmallestListedWeight)
            report.Line("    weight[{0}] avg={1:F3}", layer, average);
    }
}

void AppendMaterial(Report& report, const TerrainTile& tile) {
    // The tile's one material draws its base map too.
    const auto& material = tile.MaterialTemplate;
    report.Append(" materialBinding={0} splatBase={1} splatShader={2}",
                  terrain::TerrainMaterialBinding::Describe(&tile), material ? material->Name : "MISSING",
                  material && material->Program ? material->Program->Name : "MISSING");
    if (!material)
        return;
    // The layer count is an optional shader property, so it is looked up and not taken for
    // granted.
    const auto& floats = material->Properties.Floats;
    if (const auto count = floats.find("_NumLayersCount"); count != floats.end())
        report.Append(" templateNumLayers={0:F0}", count->second);
}

const TerrainTile* TileUnder(const engine::SceneObject& player) {
    // The first enabled tile that covers the position wins.
    for (const auto* tile : player.GetEngine().Service<engine::EnabledTerrainTiles>()) {
        if (tile->Covers(player.Position()))
            return tile;
    }
    return nullptr;
}

}  // namespace

void AppendSurfaceProbe(Report& report, const engine::SceneObject* player) {
    if (!player)
        return report.Line("surface_probe=player_missing");
    const auto* tile = TileUnder(*player);
    if (!tile)
        return report.Line("surface_probe=terrain_missing_at_player");

    const auto& surfaces = tile->Surfaces;
    report.Line("surface_probe terrain={0} layers={1}", tile->Object().Name(),
                surfaces ? surfaces->Layers().size() : 0);
    AppendMaterial(report, *tile);
    if (!surfaces)
        return report.Line("  alphamap=unavailable");
    for (int index = 0; index < std::ssize(surfaces->Layers()); ++index)
        AppendLayer(report, index, surfaces->Layers()[index].get());
    // Subtracting the tile's position turns the player's world position into a place on the tile.
    AppendAlphamapProbe(report, *surfaces, player->Position() - tile->Object().Position(), tile->Size());
}

}  // namespace quarne::world::diagnostics
