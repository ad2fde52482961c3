/*
 * Checks the installed sample map in two ways: through the ground that the sandbox stands its
 * characters on, and through the native samplers over a grid of points. Heights and positions are
 * in millimeters, and the water surface is at height 0, so a negative height means ground under
 * water.
 */
#include "native/map/map_samplers.hpp"
#include "sandbox/map_ground.hpp"
#include "support/installed_map.hpp"

#include <gmock/gmock.h>
#include <set>

namespace quarne::sandbox {
namespace {

// The cast comes before the multiplication, so a fraction of a meter is dropped: 12.7 gives 12000.
std::int64_t Millimeters(float meters) {
    return static_cast<std::int64_t>(meters) * 1000;
}

TEST(SampleWorld, CharactersAppearOnDryLandNearALakeToSwimIn) {
    const MapGround ground(tests::SampleMapFolder());
    const auto spawn = ground.SpawnPoint();
    EXPECT_EQ(spawn.X, Millimeters(tests::SampleSpawnX));
    EXPECT_EQ(spawn.Z, Millimeters(tests::SampleSpawnZ));
    // Where there is no water the spawn point is compared with 0, so it must lie above sea level
    // in that case too.
    EXPECT_GT(ground.HeightAt(spawn), ground.WaterLevelAt(spawn).value_or(0));

    const MapPoint lake{spawn.X, Millimeters(tests::SampleLakeZ)};
    EXPECT_EQ(ground.WaterLevelAt(lake), 0);
    EXPECT_LT(ground.HeightAt(lake), -2000);
    EXPECT_TRUE(ground.Contains({8'000'000, 8'000'000}));
    EXPECT_FALSE(ground.Contains({-1, 0}));
}

TEST(SampleWorld, EndsOutAtSeaOnEverySide) {
    const MapGround ground(tests::SampleMapFolder());
    constexpr int Edge = 8192;
    constexpr int Visibility = 512;
    // Walks four lines, each 512 m inside one edge, with a point every 64 m, which makes 129
    // points a line.
    for (int along = 0; along <= Edge; along += 64) {
        for (const int across : {Visibility, Edge - Visibility}) {
            ASSERT_LT(ground.HeightAt({along * 1000, across * 1000}), 0) << along << ", " << across;
            ASSERT_LT(ground.HeightAt({across * 1000, along * 1000}), 0) << across << ", " << along;
        }
    }
}

TEST(SampleWorld, HasEveryKindOfGroundWaterAndObjectAndNoDryLandBelowTheWater) {
    const native::MapPackage package(tests::SampleMapFolder());
    const native::SampleGrid grid{0, 0, 20'011, 20'011, 410, 410};
    // Width is widened before the multiplication, so the product is a size_t. The grid has 168,100
    // points, and both vectors use the same index for the same point.
    std::vector<std::int32_t> heights(std::size_t{grid.Width} * grid.Height);
    std::vector<NativeMapWaterSample> samples(heights.size());
    native::SampleHeights(package, grid, heights);
    native::SampleWater(package, grid, samples);

    std::set<int> surfaces;
    std::set<std::uint64_t> bodies;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        surfaces.insert(samples[index].TerrainClass);
        // Works both ways: a dry hollow below 0 fails, and so does water marked on ground at 0 or
        // higher.
        ASSERT_EQ(samples[index].Flags != 0, heights[index] < 0) << index;
        if (samples[index].Flags != 0)
            bodies.insert(samples[index].WaterBodyId);
    }
    // A set is sorted and free of duplicates, so this demands exactly these seven classes, with
    // none missing and none extra.
    EXPECT_THAT(surfaces, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(bodies.size(), 3u) << "The sea, the lake and the river.";

    std::set<std::uint64_t> kinds;
    for (const auto& object : native::ObjectsIn(package, {0, 0, package.World().Edge, package.World().Edge}))
        kinds.insert(object.DefinitionId);
    EXPECT_THAT(kinds, testing::ElementsAre(2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008));
}

}  // namespace
}  // namespace quarne::sandbox
