/*
 * Drives the ring of large distant tiles around the streamed square through its component, frame
 * by frame. The fixture configures the ring with a world that follows the target, and the tests
 * then move the target or change the settings and wait for the build to end. They look at both the
 * tiles on show and all that exist, since old and new ones overlap during a build.
 */
#include "terrain/streaming/far_terrain_ring.hpp"

#include "engine/physics/collider.hpp"
#include "terrain/terrain_fixture.hpp"

#include <limits>

namespace quarne::terrain {
namespace {

using testing::IsEmpty;

class FarTerrainRingTest : public tests::TerrainFixture {
protected:
    // The members below have their initial values by the time this body runs, so `world` is
    // complete here.
    FarTerrainRingTest() { ring.Configure(world); }

    // The first frame gives the ring a chance to notice a change and start. Without it, a build
    // that has not begun would pass for one that has ended.
    void Settle() {
        engine.StepFrame();
        ASSERT_TRUE(engine.StepUntil([&] { return !ring.IsBuilding(); }));
    }

    engine::Vec3 NorthStripPosition() const { return ShownTile("FarTerrain_0")->Object().Position(); }

    FarTerrainRing& ring = root.Add<FarTerrainRing>();
    FarWorld world{.FollowTarget = target,
                   .Snapshot = {package->Manifest, {}, 1},
                   .Layers = {registry->Fallback->TerrainLayer},
                   .Grid = {.Area = {.Position = {-128, -128}}, .MinHeight = -20, .VerticalRange = 100}};
};

TEST_F(FarTerrainRingTest, EightRegionsWithoutCollidersSurroundTheStreamedSquare) {
    Settle();
    // Each entry is x, z, width and depth. The hole reaches from -640 to 640, five chunks of 256,
    // and the ring goes on for 2048 to 2688.
    const engine::Vec4 regions[] = {{-640, 640, 1280, 2048},   {-640, -2688, 1280, 2048}, {640, -640, 2048, 1280},
                                    {-2688, -640, 2048, 1280}, {640, 640, 2048, 2048},    {-2688, 640, 2048, 2048},
                                    {640, -2688, 2048, 2048},  {-2688, -2688, 2048, 2048}};
    ASSERT_EQ(ring.DisplayedRegionCount(), 8);
    for (int index = 0; const auto& region : regions) {
        const auto& tile = *ShownTile(base::Format("FarTerrain_{0}", index++));
        EXPECT_EQ(tile.Object().Position(), engine::Vec3(region[0], -20, region[1]));
        EXPECT_EQ(tile.Size(), engine::Vec3(region[2], 100, region[3]));
        EXPECT_EQ(tile.Object().Get<engine::Collider>(), nullptr);
    }
}

TEST_F(FarTerrainRingTest, FollowsInStepsOfTwoChunksAndIsNeverSeenHalfBuilt) {
    Settle();
    // One chunk along both axes is still short of the step of two, so no build starts.
    target.SetPosition({256, 0, 256});
    engine.StepFrame();
    EXPECT_FALSE(ring.IsBuilding());

    target.SetPosition({0, 0, 512});
    engine.StepFrame();
    // The checks sit inside the condition so that they hold after every frame of the build, not
    // just at its end.
    ASSERT_TRUE(engine.StepUntil([&] {
        EXPECT_EQ(root.GetAllInChildren<engine::TerrainTile>().size(), 8u);
        EXPECT_EQ(NorthStripPosition().z, ring.IsBuilding() ? 640 : 640 + 512);
        return !ring.IsBuilding();
    }));
    EXPECT_EQ(AllTiles().size(), 8u);
}

TEST_F(FarTerrainRingTest, AFailedBuildKeepsTheOldRing) {
    Settle();
    world.Grid.VerticalRange = std::numeric_limits<float>::infinity();
    ring.Configure(world);
    target.SetPosition({0, 0, 256});
    // The target has moved by one chunk, which starts no build by itself, so one is requested.
    ring.RequestRebuild(true);
    Settle();
    EXPECT_TRUE(engine.Log.Contains("Far terrain region 7 failed: "));
    EXPECT_EQ(NorthStripPosition().z, 640);
    EXPECT_EQ(AllTiles().size(), 8u);
}

TEST_F(FarTerrainRingTest, SwitchedOffItHidesAndRemovedInMidBuildItLeavesNothing) {
    Settle();
    ring.RingSettings().enabled = false;
    ring.RequestRebuild(true);
    EXPECT_EQ(ShownTile("FarTerrain_"), nullptr);

    ring.RingSettings() = {.heightmapResolution = 200, .outerRadiusChunks = 2};
    ring.RefreshSettings();
    EXPECT_EQ(ring.RingSettings().heightmapResolution, 129);
    EXPECT_EQ(ring.RingSettings().outerRadiusChunks, 4);
    // Ten tiles are more than the eight of a finished ring, so the removal below falls in the
    // middle of a build.
    ASSERT_TRUE(engine.StepUntil([&] { return AllTiles().size() == 10; }));
    ring.Remove();
    engine.StepFrame();
    EXPECT_THAT(AllTiles(), IsEmpty());
}

}  // namespace
}  // namespace quarne::terrain
