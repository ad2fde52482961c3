/*
 * Tests the terrain from height samples to drawn pixels. The first tests examine height fields and
 * the choice of patches by plain calculation. The drawing tests put tiles on a stage, aim the
 * camera and judge the colours of pixels, using strong plain tints so that lighting does not blur
 * the answer. Heights come from functions of world position, which makes neighbouring tiles agree
 * along their common border.
 */
#include "base/errors.hpp"
#include "base/gradient_noise.hpp"
#include "engine/landscape/patch_selection.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/render/stage.hpp"

#include <gtest/gtest.h>

namespace quarne::engine {
namespace {

using tests::Stage;

constexpr float Side = 64;

// Samples run along x first, then row by row. The first and last sample lie on the tile's edges,
// so a resolution of 17 has a step of 64 / 16 = 4. Tiles with adjoining corners thus sample the
// same border points.
Asset<HeightField> Sampled(int resolution, Vec2 corner, const std::function<float(Vec2)>& height) {
    std::vector<float> values;
    for (int index = 0; index < resolution * resolution; ++index)
        values.push_back(
            height(corner + Vec2(Int2(index % resolution, index / resolution)) * Side / (resolution - 1.f)));
    return std::make_shared<HeightField>(resolution, std::move(values), Vec3(Side, 1, Side));
}

float Flat(Vec2) {
    return 0;
}

float Rough(Vec2 point) {
    return 14 * base::GradientNoise(point.x / 19, point.y / 19) + 3 * base::GradientNoise(point.x / 3, point.y / 3);
}

Asset<TerrainLayer> Painted(Color tint) {
    return std::make_shared<TerrainLayer>(TerrainLayer{.Tint = tint});
}

// The second coordinate of the corner is z in the world, as y points up.
TerrainTile& AddTile(Stage& stage, Vec2 corner, Asset<HeightField> heights) {
    auto& tile = stage.Create().Add<TerrainTile>();
    tile.Object().SetPosition({corner.x, 0, corner.y});
    tile.SetHeights(std::move(heights));
    return tile;
}

/// Red, green and blue, each as "mostly there" or not, which light and the ground's variety do not change.
glm::bvec3 HueOf(Pixel pixel) {
    return glm::greaterThan(Vec3(pixel), Vec3(90));
}

TEST(HeightField, InterpolatesOnItsTrianglesAndTakesNewEdges) {
    const auto flat = Sampled(17, {}, Flat);
    // With a step of 4, sample (1, 1) lies at (4, 4).
    const auto peak = flat->WithHeights({1, 1}, {1, 1}, std::vector{8.0f});
    EXPECT_FLOAT_EQ(peak->Interpolate({4, 4}), 8);
    EXPECT_FLOAT_EQ(peak->Interpolate({2, 2}), 0) << "on the diagonal that misses the peak";
    // Cells are split from (8, 0) to (4, 4) here, so their middle is halfway up the peak. In the
    // cell of (2, 2) the split joins two samples of height 0.
    EXPECT_FLOAT_EQ(peak->Interpolate({6, 2}), 4) << "on the diagonal that meets it";
    EXPECT_FLOAT_EQ(peak->LocalBounds().Max.y, 8);

    const auto wall = flat->WithHeights({16, 0}, {1, 17}, std::vector(17, 2.0f));
    // A point far outside takes the height of the nearest edge, here the raised last column.
    EXPECT_FLOAT_EQ(wall->Interpolate({1000, 1000}), 2);
    // Starting one row lower, 17 rows run past the field. The next two have the right number of
    // values and are refused for the resolution of 20 and for heights that are not numbers.
    EXPECT_THROW(flat->WithHeights({16, 1}, {1, 17}, std::vector(17, 2.0f)), base::InvalidArgument);
    EXPECT_THROW(HeightField(20, std::vector<float>(400), Vec3(1)), base::InvalidArgument);
    EXPECT_THROW(HeightField(17, std::vector<float>(289, NAN), Vec3(1)), base::InvalidArgument);
}

TEST(PatchSelection, CoversTheTileOnceWithinTheToleranceAndCoarsensWithDistance) {
    const auto field = Sampled(257, {}, Rough);
    // Starts at the maximum so that the first count passes. Each round compares with the round
    // before it, and the farthest view needs a single patch.
    std::size_t nearerCount = SIZE_MAX;
    for (const float distance : {0.0f, 100.0f, 3000.0f}) {
        const PatchView view{{-distance, 20, 0}, 0.004f};
        std::vector<SelectedPatch> patches;
        // The verdict is the same for all patches, so none is dropped and the areas must add up to
        // the whole tile.
        SelectPatches(*field, view, [](const auto&) { return PatchVerdict::Fine; }, patches);

        float area = 0;
        for (const auto& patch : patches) {
            area += patch.Box.Size().x * patch.Box.Size().z;
            EXPECT_LE(field->Extent(patch.Id).Error, view.Tolerance * patch.Nearest);
        }
        EXPECT_FLOAT_EQ(area, Side * Side);
        EXPECT_LT(patches.size(), std::exchange(nearerCount, patches.size()));
    }
    EXPECT_EQ(nearerCount, 1);

    // Odd sample indices are skipped by coarser patches, so the spike would be missed if errors
    // were taken from the drawn samples alone.
    const auto spike = Sampled(257, {}, Flat)->WithHeights({101, 33}, {1, 1}, std::vector{5.0f});
    EXPECT_FLOAT_EQ(spike->Extent({}).Error, 5) << "a single sample between the drawn ones counts in full";
}

TEST(TerrainDrawing, ShowsNoCrackBetweenLevelsOrResolutions) {
    Stage stage({320, 320});
    const auto black = AlphaMap::FromIndices(2, {Painted(Black)}, base::Bytes(4));
    // Adding the row number shifts the pattern: 257, 17, 65, then 17, 65, 257, then 65, 257, 17.
    // No two tiles that share a side have the same resolution, and the pixel error alternates as
    // well.
    constexpr int Resolutions[] = {257, 17, 65};
    for (int index = 0; index < 9; ++index) {
        const Vec2 corner = Vec2(Int2(index % 3, index / 3)) * Side;
        auto& tile = AddTile(stage, corner, Sampled(Resolutions[(index + index / 3) % 3], corner, Rough));
        tile.Surfaces = black;
        tile.PixelError = index % 2 == 0 ? 5 : 18;
    }
    for (float yaw = 10; yaw < 360; yaw += 45) {
        const Vec3 eye(96, 45, 96);
        stage.View.FieldOfView = 50;
        stage.Look(eye, eye + YawRotation(yaw) * Vec3(0, -1.5f, 1));
        const auto frame = tests::CaptureFrame(stage);
        // The ground is black, so a clearly blue pixel can only come from the background showing
        // through a gap.
        EXPECT_EQ(std::ranges::count_if(frame.Pixels, [](Pixel pixel) { return pixel.b > 20; }), 0) << "yaw " << yaw;
    }
}

TEST(TerrainDrawing, ShowsEachOfManyLayersInItsPlaceNearAndFar) {
    constexpr int Texels = 64;
    constexpr int Stripes = 7;
    std::vector<Asset<TerrainLayer>> layers;
    // The bits of the number become red, green and blue, so 5 is red with blue. Counting from 1
    // avoids black, which HueOf could not tell from an unlit surface.
    for (int layer = 1; layer <= Stripes; ++layer)
        layers.push_back(Painted(Color(layer & 1, layer >> 1 & 1, layer >> 2, 1)));
    base::Bytes indices;
    // The first division yields the row, and the rest maps 64 rows to stripes 0 to 6: row 63 gives
    // 441 / 64 = 6. The order of the integer divisions matters.
    for (int texel = 0; texel < Texels * Texels; ++texel)
        indices.push_back(texel / Texels * Stripes / Texels);

    Stage stage;
    auto& tile = AddTile(stage, {}, Sampled(65, {}, Flat));
    tile.Surfaces = AlphaMap::FromIndices(Texels, layers, indices);
    EXPECT_EQ(tile.Surfaces->Weight(0, Texels - 1, Stripes - 1), 1);
    stage.Look({32, 35, 31}, {32, 0, 32});
    // The camera is 35 above the ground, so it is within the first distance and beyond the second.
    // The stripes must look alike on both sides of that switch.
    for (const float baseMapDistance : {1000.0f, 1.0f}) {
        tile.BaseMapDistance = baseMapDistance;
        for (int stripe = 0; stripe < Stripes; ++stripe) {
            const auto shown = stage.PixelAt({32, 0, Side * (stripe + 0.5f) / Stripes});
            EXPECT_EQ(HueOf(shown), HueOf(ToPixel(layers[stripe]->Tint))) << stripe << " within " << baseMapDistance;
        }
    }
}

TEST(TerrainDrawing, AReusedTileShowsNothingOfItsPast) {
    Stage stage;
    stage.Look({32, 10, 0}, {32, 10, 32});
    auto& tile = AddTile(stage, {}, Sampled(33, {}, Flat));
    tile.Surfaces = AlphaMap::FromIndices(2, {Painted(tests::Red)}, base::Bytes(4));
    EXPECT_EQ(HueOf(stage.PixelAt({32, 0, 32})), glm::bvec3(true, false, false));

    // Both the resolution and the shape change, so leftovers of the old field would show. At z =
    // 50 the slope is 25 high.
    tile.SetHeights(Sampled(65, {}, [](Vec2 point) { return point.y / 2; }));
    tile.Surfaces = AlphaMap::FromIndices(2, {Painted(tests::Green)}, base::Bytes(4));
    EXPECT_EQ(HueOf(stage.PixelAt({32, 25, 50})), glm::bvec3(false, true, false));
    EXPECT_FLOAT_EQ(tile.SampleHeight({32, 0, 50}), 25);
}

TEST(TerrainDrawing, LightRunsOnAcrossTheBorderToANeighbor) {
    Stage stage;
    stage.Service<Atmosphere>().SunDirection = {1, 1, 0};
    // The crest lies exactly on the border, with slopes facing away from each other. The sun comes
    // from the east, so a tile that knows only its own side shades the border differently from its
    // neighbour.
    const auto ridge = [](Vec2 point) { return -std::abs(point.x - Side) / 2; };
    auto& west = AddTile(stage, {}, Sampled(17, {}, ridge));
    auto& east = AddTile(stage, {Side, 0}, Sampled(17, {Side, 0}, ridge));
    stage.Look({Side, 2, 31}, {Side, 0, 32});
    const auto step = [&] {
        return std::abs(stage.PixelAt({Side - 0.1f, 0, 32}).r - stage.PixelAt({Side + 0.1f, 0, 32}).r);
    };
    EXPECT_GT(step(), 20);

    // The link is set in both directions, since each tile looks up its own neighbour for the slope
    // at the edge.
    west.Neighbors.Right = east;
    east.Neighbors.Left = west;
    EXPECT_LT(step(), 5);
}

}  // namespace
}  // namespace quarne::engine
