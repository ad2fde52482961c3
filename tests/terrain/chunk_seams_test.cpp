/*
 * Builds small grids of terrain tiles and checks how the borders between them are measured, linked
 * and stitched. Add files a tile under its coordinate, and Measure reads whatever has been added
 * so far, so the order of these calls matters. Heights go in as fractions and count in metres once
 * multiplied by Range.
 */
#include "terrain/streaming/chunk_seams.hpp"

#include "support/error_of.hpp"
#include "terrain/terrain_fixture.hpp"

namespace quarne::terrain {
namespace {

constexpr float Range = 3;
constexpr float Tolerance = 0.02f;

class ChunkSeamsTest : public tests::TerrainFixture {
protected:
    /// The height is `level`, plus `bend` times the square of the way north.
    engine::TerrainTile& Add(ChunkCoordinate coordinate, int resolution, float level, float bend = 0) {
        // Rows run from south to north, so the bend leaves the south edge at `level`, raises the
        // north edge to `level + bend` and curves the two sides.
        std::vector<float> heights;
        for (int z = 0; z < resolution; ++z) {
            const float north = static_cast<float>(z) / static_cast<float>(resolution - 1);
            heights.insert(heights.end(), resolution, level + bend * north * north);
        }
        auto& tile = root.AddChild<engine::TerrainTile>("Tile");
        chunks.try_emplace(coordinate, coordinate, tile,
                           std::make_shared<engine::HeightField>(resolution, heights, engine::Vec3(256, Range, 256)));
        return tile;
    }

    ChunkSeams::Report Measure() const { return ChunkSeams::Measure(chunks, Range, Tolerance); }

    ActiveChunks chunks;
};

TEST_F(ChunkSeamsTest, CountsEachBorderThatIsOffByMoreThanTheToleranceOnce) {
    Add({0, 0}, 33, 0.5f);
    Add({1, 0}, 33, 0.5f);
    Add({-1, 0}, 33, 0.505f);
    EXPECT_EQ(Measure().MismatchCount, 0);
    // It meets the first tile with its south edge, where the bend adds nothing: 0.01 * 3 = 0.03
    // exceeds the tolerance, while the earlier 0.005 * 3 = 0.015 did not.
    Add({0, 1}, 65, 0.51f, 0.3f);
    EXPECT_EQ(Measure().MismatchCount, 1);
    EXPECT_NEAR(Measure().MaxErrorMeters, 0.03, 1e-5);
}

TEST_F(ChunkSeamsTest, LinksBothWaysButOnlyEqualResolutions) {
    auto& middle = Add({0, 0}, 33, 0);
    auto& east = Add({1, 0}, 33, 0);
    auto& south = Add({0, -1}, 33, 0);
    Add({0, 1}, 65, 0);
    ChunkSeams::RefreshNeighborsAround(chunks, {0, 0});
    EXPECT_EQ(middle.Neighbors.Right, &east);
    EXPECT_EQ(east.Neighbors.Left, &middle);
    EXPECT_EQ(south.Neighbors.Top, &middle);
    EXPECT_FALSE(middle.Neighbors.Top);
}

TEST_F(ChunkSeamsTest, StitchingLetsTheCoarserEdgeWinAndBetweenEqualsTheNewOne) {
    const auto& coarser = Add({-1, 0}, 33, 0.1f, 0.4f);
    const auto& finer = Add({1, 0}, 129, 0.2f);
    const auto& equal = Add({0, -1}, 65, 0.3f);
    const auto& added = Add({0, 0}, 65, 0.5f, 0.4f);
    ASSERT_EQ(Measure().MismatchCount, 3);

    ChunkSeams::StitchSeamsAround(chunks, {0, 0});
    EXPECT_NEAR(Measure().MaxErrorMeters, 0, 1e-5);
    // Halfway north the bend adds 0.4 * 0.25 = 0.1. The coarser edge thus keeps 0.1 + 0.1 = 0.2,
    // and the finer one takes 0.5 + 0.1 = 0.6 from the added tile.
    EXPECT_FLOAT_EQ(coarser.Heights()->HeightAt(32, 16), 0.2f * Range);
    EXPECT_FLOAT_EQ(added.Heights()->HeightAt(0, 32), 0.2f * Range);
    EXPECT_FLOAT_EQ(finer.Heights()->HeightAt(0, 64), 0.6f * Range);
    EXPECT_FLOAT_EQ(equal.Heights()->HeightAt(32, 64), 0.5f * Range);
    // One row in from the border the height is as before.
    EXPECT_FLOAT_EQ(equal.Heights()->HeightAt(32, 63), 0.3f * Range);

    EXPECT_EQ(tests::ErrorOf([&] { chunks.at({0, 0}).WriteEdge(SeamSide::Top, std::vector(33, 0.0f)); }),
              "Terrain seam edge length does not match chunk resolution.");
}

}  // namespace
}  // namespace quarne::terrain
