/*
 * Exercises the engine's map service on small packages that InstallMap writes into channel
 * folders. TryMount opens a package, and samples, grids and streaming updates then read from it,
 * the asynchronous ones by way of the engine's task pool. Streaming has a memory: an update
 * reports what earlier updates have not, until ResetStreaming or another mount starts it afresh.
 * Tests that count events therefore depend on the calls before them.
 */
#include "content/map/native_installed_map.hpp"

#include "content/map/native_map_package.hpp"
#include "content/map/native_revision_gate_bootstrap.hpp"
#include "sandbox/map_ground.hpp"
#include "session/native/native_records.hpp"
#include "support/error_of.hpp"
#include "support/installed_map.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::content {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class InstalledMapTest : public testing::Test {
protected:
    // A failed assertion in here leaves this helper but not the test that called it, which then
    // runs on without the map.
    void Mount(const std::string& location = "world-1", const native::MapSource& source = tests::TinyMap()) {
        tests::InstallMap(engine, location, source);
        ASSERT_TRUE(map.TryMount(location, error)) << error;
    }

    template <class T>
    T Finish(engine::Task<T> task) {
        // This drains the whole pool and not just the given task, so other tasks started earlier
        // are done as well afterwards.
        engine.Tasks().WaitUntilIdle();
        return task.Take();
    }

    tests::TestEngine engine;
    NativeInstalledMap& map = engine.Service<NativeInstalledMap>();
    std::string error;
};

// The trees replace the objects of the tiny map, so event counts equal the number of trees. They
// stand 100 mm apart from 384 m onwards, near the point where the tests stream: tree 299 is at
// 413,900 mm.
native::MapSource Grove(int trees) {
    auto source = tests::TinyMap();
    source.Objects.clear();
    for (int tree = 0; tree < trees; ++tree)
        source.Objects.push_back({2001, 384'000 + tree * 100, 384'000});
    return source;
}

TEST_F(InstalledMapTest, WithoutAMapNothingIsFound) {
    EXPECT_FALSE(map.TrySampleWorld(1, 1));
    EXPECT_EQ(map.WorldEdgeMeters(), 0);
    EXPECT_TRUE(map.UpdateStreamingAsync(1, 1, 0, 0).Take().Events.empty());
    // Without a map an update is merely empty, but a grid has no such neutral answer and fails.
    EXPECT_EQ(tests::ErrorOf([&] { Finish(map.SampleTerrainClassesAsync(1, 0, 0, 0, 0)); }),
              "Native map package is not mounted.");
}

TEST_F(InstalledMapTest, AFailedMountSaysWhyAndKeepsTheMountedMap) {
    Mount();
    EXPECT_FALSE(map.TryMount("elsewhere", error));
    EXPECT_EQ(error, "Installed map_package.json not found: " +
                         (tests::ChannelFolder(engine, "maps-elsewhere") / "map_package.json").string());

    tests::InstallMap(engine, "cut");
    std::filesystem::resize_file(tests::ChannelFolder(engine, "maps-cut") / "partitions/2.tile", 10);
    // The blanks around the name are dropped: the error speaks of a damaged package, not of a
    // missing one, so the folder of "cut" was found.
    EXPECT_FALSE(map.TryMount(" cut ", error));
    EXPECT_EQ(error, "Native map package open failed: status=-4, reason=Files.");
    // Revision 7 belongs to the map mounted at the start, which has survived both failures.
    EXPECT_EQ(map.Metadata().WorldRevision, 7u);
}

TEST_F(InstalledMapTest, ALocationOfAnotherCaseIsAnotherFolderWithItsOwnMap) {
    auto other = tests::TinyMap();
    other.Revision = 8;
    tests::InstallMap(engine, "World-1", other);
    Mount();
    ASSERT_TRUE(map.TryMount("World-1", error)) << error;
    EXPECT_EQ(map.Metadata().WorldRevision, 8u);
    // Going back to the first name shows that neither mount is mistaken for the other when names
    // are compared.
    ASSERT_TRUE(map.TryMount("world-1", error)) << error;
    EXPECT_EQ(map.Metadata().WorldRevision, 7u);
}

TEST_F(InstalledMapTest, AnAlteredTileIsNeverSampledAndTheErrorSaysWhy) {
    Mount();
    const auto tile = tests::ChannelFolder(engine, "maps-world-1") / "partitions/1.tile";
    auto bytes = base::ReadBytes(tile);
    // The tile keeps its length and changes after the mount, so the damage has to be noticed when
    // the tile is read.
    ++bytes[bytes.size() / 2];
    base::WriteAtomically(tile, bytes);

    // The Try form hides the reason behind an empty result; the grid form throws and gives it.
    EXPECT_EQ(map.TrySampleHeightMeters(1, 1), std::nullopt);
    EXPECT_THAT(tests::ErrorOf([&] { map.SampleNormalizedHeights(2, 0, 0, 1, 1); }),
                testing::EndsWith("A file of the installed map is missing or damaged."));
}

TEST_F(InstalledMapTest, AnswersPointsInMetres) {
    Mount();
    EXPECT_EQ(map.TrySampleHeightMeters(384, 10), 8);
    EXPECT_EQ(map.TrySampleTerrainClass(10, 600), 3);
    EXPECT_EQ(map.TrySampleWorld(600, 600).value().PartitionId, 4u);
    EXPECT_EQ(map.TrySampleWater(32, 10).value().DepthMillimeters, 3000);
    EXPECT_FALSE(map.TrySampleWater(384, 10));
    EXPECT_EQ(map.QueryWorldObjects(380, 380, 400, 400).at(0).WorldYMillimeters, 8188);

    // The far edge at 1024 still belongs to the map, one centimetre beyond does not. The huge
    // value and NAN must be turned away as well, though neither fits an integer count of
    // millimetres.
    EXPECT_EQ(map.TrySampleHeightMeters(1024, 1024), 28);
    for (const float outside : {-0.01f, 1024.01f, 1e30f, NAN})
        EXPECT_FALSE(map.TrySampleHeightMeters(outside, 10)) << outside;
    // This is -62.5 mm, and the half goes to -63 rather than being cut to -62.
    EXPECT_EQ(NativeInstalledMap::MetersToMillimeters(-0.0625f), -63);
}

TEST_F(InstalledMapTest, GridsComeRowByRowAlongZ) {
    Mount();
    const auto near = [](float value) { return FloatNear(value, 1e-6f); };
    EXPECT_THAT(Finish(map.SampleNormalizedHeightsAsync(2, 128, 0, 320, 10)),
                ElementsAre(near(0.2f), near(0.3f), near(0.2f), near(0.3f)));
    // Two points a side from z = 400 over 200 m give rows at 400 and 600. The result 1, 1, 3, 3
    // shows that x runs fastest.
    EXPECT_THAT(Finish(map.SampleTerrainClassesAsync(2, 0, 400, 10, 200)), ElementsAre(1, 1, 3, 3));
    // One point a side is refused by the call itself, before there is a task to wait for.
    EXPECT_THROW((void)map.SampleNormalizedHeightsAsync(1, 0, 0, 1, 1), base::ArgumentOutOfRange);

    // The points lie at x = -100 and x = 300, so a water grid may start outside the map, unlike a
    // height sample. A step of zero is accepted for the single row, a negative step yields no
    // grid.
    const auto water = map.TrySampleWaterGrid(-100, 0, 400, 0, 2, 1).value();
    EXPECT_TRUE(water.at(0).HasWater() && !water.at(1).HasWater());
    EXPECT_FALSE(map.TrySampleWaterGrid(0, 0, -1, 0, 2, 1));
}

TEST_F(InstalledMapTest, OverlappingUpdatesReportEachObjectOnceWhileSamplingGoesOn) {
    Mount("world-1", Grove(300));
    std::vector<engine::Task<NativeMapStreamUpdate>> updates;
    std::vector<engine::Task<std::vector<float>>> grids;
    // Nothing is awaited in this loop, so updates and grids can overlap in the pool.
    for (int round = 0; round < 8; ++round) {
        updates.push_back(map.UpdateStreamingAsync(384, 384, 1, 0));
        grids.push_back(map.SampleNormalizedHeightsAsync(65, 0, 0, 1024, 1024));
    }
    std::size_t entered = 0;
    for (auto& update : updates)
        entered += Finish(std::move(update)).Events.size();
    // The sum over eight updates counts: which of them reports a tree is left open, but a tree
    // reported twice or lost would change the 300.
    EXPECT_EQ(entered, 300u);
    // These need no Finish, because the first one above has already drained the pool.
    EXPECT_EQ(grids.front().Take(), grids.back().Take());
}

TEST_F(InstalledMapTest, AnUpdateFromBeforeAResetCannotSwallowWhatTheResetBringsBack) {
    Mount("world-1", Grove(300));
    for (int round = 0; round < 50; ++round) {
        // This update is deliberately not awaited, so it may still be running during the reset.
        // How the two interleave varies, hence the fifty rounds.
        const auto earlier = map.UpdateStreamingAsync(384, 384, 0, 0);
        map.ResetStreaming();
        ASSERT_EQ(Finish(map.UpdateStreamingAsync(384, 384, 0, 0)).Events.size(), 300u);
    }
}

TEST_F(InstalledMapTest, AnUpdateOutlivesThePackageBeingReplaced) {
    tests::InstallMap(engine, "second", Grove(5));
    Mount();
    auto update = map.UpdateStreamingAsync(384, 384, 0, 0);
    ASSERT_TRUE(map.TryMount("second", error));
    // The update began on the tiny map and still reports its two objects after the mount; the next
    // one sees the five trees of the second map.
    EXPECT_EQ(Finish(std::move(update)).Events.size(), 2u);
    EXPECT_EQ(Finish(map.UpdateStreamingAsync(384, 384, 0, 0)).Events.size(), 5u);
}

TEST_F(InstalledMapTest, TheRevisionGateDeclaresWhatAZoneOnTheSameMapAnnounces) {
    EXPECT_EQ(NativeRevisionGateBootstrap::InstalledRevisions(engine).MapPackageVersion, 0);

    tests::InstallMap(engine);
    const auto gate = NativeRevisionGateBootstrap::InstalledRevisions(engine);
    // The same folder is read by two separate routes, and their revisions and checksums have to
    // agree.
    const auto release = sandbox::MapGround(tests::ChannelFolder(engine, "maps-world-1")).AnnouncedRelease();
    EXPECT_EQ(gate.WorldRevision, 7u);
    EXPECT_EQ(
        std::tie(gate.WorldRevision, gate.WorldChecksum, gate.MapPackageVersion, gate.MapChecksum),
        std::tie(release.WorldRevision, release.WorldChecksum, release.MapPackageVersion, release.MapPackageChecksum));
}

TEST_F(InstalledMapTest, TheBindingChecksGridsAndDisposal) {
    const auto descriptor = tests::InstallMap(engine);
    auto package = NativeMapPackage::Open(tests::ChannelFolder(engine, "maps-world-1"));
    // The first three grids are refused with a message about the grid itself. 65536 times 65536 is
    // 2^32, which would wrap to 0 in 32 bits, so the size limit must be worked out in a wider
    // type. The last grid, with zero steps but a single point, gets as far as the native
    // operation, which rejects it with a status.
    const std::pair<NativeMapPackage::Grid, std::string> cases[] = {
        {{0, 0, 1, 1, 0, 5}, "Invalid value for 'width'."},
        {{0, 0, 1, -1, 5, 5}, "Invalid value for 'stepZMillimeters'."},
        {{0, 0, 1, 1, 65536, 65536}, "Requested native height grid is too large."},
        {{-1, 0, 0, 0, 1, 1}, "Native operation 'sample map height grid' failed with status -2."},
    };
    for (const auto& [grid, message] : cases)
        EXPECT_EQ(tests::ErrorOf([&] { package.SampleHeightGridMillimeters(grid); }), message);

    package.Dispose();
    // After disposal an operation on the package throws, but its checksum can still be read.
    EXPECT_THROW(package.ResetStreaming(), base::ObjectDisposed);
    EXPECT_EQ(package.PackageChecksum(), descriptor.PackageChecksum);
}

}  // namespace
}  // namespace quarne::content
