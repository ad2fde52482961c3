/*
 * Writes small map packages into a temporary folder, opens them again and samples them. The tests
 * cover heights and water, the bounded tile cache, the reason given for each kind of damage, and
 * the object stream that reports what enters and leaves as a position moves. Open always goes
 * through WriteMapPackage, so writer and reader are checked against each other.
 */
#include "native/map/map_package.hpp"

#include "base/text.hpp"
#include "native/map/map_error.hpp"
#include "native/map/map_samplers.hpp"
#include "native/map/object_stream.hpp"
#include "support/installed_map.hpp"
#include "support/temporary_folder.hpp"

#include <cmath>
#include <gmock/gmock.h>

namespace quarne::native {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class MapPackageTest : public testing::Test {
protected:
    MapPackage Open(const MapSource& source = tests::TinyMap()) const {
        WriteMapPackage(folder.Path(), source);
        return MapPackage(folder.Path());
    }

    tests::TemporaryFolder folder;
};

// The result is laid out row by row, so a point lies at row * Width + column.
std::vector<std::int32_t> Heights(const MapPackage& package, const SampleGrid& grid) {
    std::vector<std::int32_t> heights(std::size_t{grid.Width} * grid.Height);
    SampleHeights(package, grid, heights);
    return heights;
}

std::int32_t Waves(std::int64_t x, std::int64_t z) {
    return static_cast<std::int32_t>(9000 * std::sin(double(x) / 70'000) * std::cos(double(z) / 90'000));
}

TEST_F(MapPackageTest, HeightsAreSmoothAcrossPartitionsAndTheSameInEveryGrid) {
    auto source = tests::TinyMap();
    source.HeightAt = Waves;
    const auto package = Open(source);

    // Twenty steps take x from 499,000 to 525,000 and z from 505,000 to 519,000. The stretch has
    // to straddle a partition edge on both axes to show a seam.
    const SampleGrid grid{499'000, 505'000, 1300, 700, 21, 21};
    const auto heights = Heights(package, grid);
    for (std::int64_t row = 0; row < grid.Height; ++row) {
        for (std::int64_t column = 0; column < grid.Width; ++column) {
            const auto x = grid.OriginXMillimeters + column * grid.StepXMillimeters;
            const auto z = grid.OriginZMillimeters + row * grid.StepZMillimeters;
            const auto height = heights[row * grid.Width + column];
            // Storage and interpolation may cost 5 mm against the formula. The two comparisons
            // below are exact: a point has one height, whether it is read alone or as part of a
            // grid with another origin and step.
            ASSERT_NEAR(height, Waves(x, z), 5) << x << ", " << z;
            ASSERT_EQ(height, HeightAt(package, x, z));
            ASSERT_EQ(height, Heights(package, {x, z, 333, 333, 2, 2}).front());
        }
    }
}

TEST_F(MapPackageTest, AGridBeyondTheEdgeReadsTheEdge) {
    const auto package = Open();
    // The tiny map rises by 1 mm every 32 mm of x, from -4,000 up to 28,000. At 600,000 that gives
    // -4,000 + 18,750 = 14,750, and points outside read the nearest edge.
    EXPECT_THAT(Heights(package, {-600'000, -1, 600'000, 0, 5, 1}), ElementsAre(-4000, -4000, 14'750, 28'000, 28'000));
    // Steps of INT64_MAX must end at the edge instead of overflowing.
    EXPECT_THAT(Heights(package, {32, 0, INT64_MAX, INT64_MAX, 3, 1}), ElementsAre(-3999, 28'000, 28'000));
}

TEST_F(MapPackageTest, WaterEndsWhereTheGroundRisesAboveIt) {
    const auto package = Open();
    // At x = 32,000 the ground lies at -4,000 + 1,000 = -3,000, so a depth of 3,000 puts the
    // surface at 0. The ground passes that height at x = 128,000, between the next two points.
    EXPECT_EQ(WaterAt(package, 32'000, 0).DepthMillimeters, 3000);
    EXPECT_EQ(WaterAt(package, 32'000, 0).Flags, ZELTO_NET_WATER_PRESENT | ZELTO_NET_WATER_DEEP);
    EXPECT_EQ(WaterAt(package, 127'000, 0).Flags, ZELTO_NET_WATER_PRESENT | ZELTO_NET_WATER_SHALLOW);
    EXPECT_EQ(WaterAt(package, 129'000, 0).Flags, 0u);
    // Dry ground within the area of a water body still names that body; only its flags are empty.
    EXPECT_EQ(WaterAt(package, 129'000, 0).WaterBodyId, 1u);
    EXPECT_EQ(WaterAt(package, 800'000, 0).WaterBodyId, 0u);
}

TEST_F(MapPackageTest, ALargeWorldIsReadThroughABoundedCache) {
    auto source = tests::TinyMap();
    source.World.PartitionEdge = 102'400;
    source.ResolutionOf = [](const MapBounds&) { return TileResolution(); };
    const auto package = Open(source);
    // Opening the package loads no tile.
    EXPECT_EQ(package.TileCacheCounts().Entries, 0u);

    const auto heights = Heights(package, {0, 0, 32'000, 32'000, 33, 33});
    EXPECT_EQ(heights.back(), 28'000);
    // The grid spans 1,024,000 mm, or ten partitions of 102,400 on each side. Exactly 100 misses
    // means that no tile was loaded twice, although the cache is full at the end.
    EXPECT_EQ(package.TileCacheCounts().Misses, 100u);
    EXPECT_EQ(package.TileCacheCounts().Entries, MapPackage::CachedTiles);
}

// Replaces every occurrence. If the text is not found the file keeps its content, and the case
// fails because the package opens.
void Edit(const base::Path& file, std::string_view from, std::string_view to) {
    base::WriteAtomically(file, base::ReplaceAll(base::ReadText(file), from, to));
}

// The size stays the same, so only a check of the content can notice it.
void FlipAByte(const base::Path& file) {
    auto bytes = base::ReadBytes(file);
    bytes[bytes.size() / 2] ^= 1;
    base::WriteAtomically(file, bytes);
}

TEST_F(MapPackageTest, DamageIsRefusedWithItsReason) {
    const auto descriptor = folder / MapDescriptorName;
    const auto tile = folder / PartitionPath(4);
    const std::pair<MapFault, std::function<void()>> cases[] = {
        {MapFault::Io, [&] { fs::remove(descriptor); }},
        {MapFault::Json, [&] { fs::resize_file(descriptor, 100); }},
        {MapFault::Contract, [&] { Edit(descriptor, R"("contract": 4)", R"("contract": 5)"); }},
        {MapFault::WorldManifest, [&] { Edit(descriptor, "512000", "0"); }},
        {MapFault::Required, [&] { Edit(descriptor, R"("files")", R"("other")"); }},
        {MapFault::Path, [&] { Edit(descriptor, "index/", "../"); }},
        {MapFault::Descriptor, [&] { Edit(descriptor, "80000", "90000"); }},
        {MapFault::Descriptor, [&] { Edit(descriptor, R"("world_revision": 7)", R"("world_revision": 8)"); }},
        {MapFault::Files, [&] { FlipAByte(folder / IndexPath(0)); }},
        {MapFault::Files, [&] { fs::resize_file(tile, 100); }},
        {MapFault::Files, [&] { fs::remove(tile); }},
        {MapFault::Fence, [&] { base::WriteAtomically(folder / UnfinishedUpdateName, "2"); }},
    };
    for (const auto& [fault, damage] : cases) {
        // The package is written anew for every case, so that one case's damage does not decide
        // the next one's reason.
        WriteMapPackage(folder.Path(), tests::TinyMap());
        damage();
        EXPECT_THAT([&] { MapPackage{folder.Path()}; },
                    testing::Throws<MapError>(testing::Field(&MapError::Reason, fault)));
    }
}

TEST_F(MapPackageTest, AnAlteredTileIsNeverSampled) {
    const auto package = Open();
    // The tile changes after the package was opened, so the check has to take place when the tile
    // is loaded. The origin lies in another tile and can still be read.
    FlipAByte(folder / PartitionPath(4));
    EXPECT_THROW(HeightAt(package, 900'000, 900'000), MapError);
    EXPECT_EQ(HeightAt(package, 0, 0), -4000);
}

/// Definition ids, negative for those that leave.
std::vector<int> Changes(ObjectStream& stream, std::int64_t x, std::int64_t z) {
    std::vector<NativeMapWorldObjectStreamEvent> events(8);
    // Update returns how many events there are, even when that is more than fit. Here the count
    // must stay within eight, or the resize would add blank events.
    events.resize(stream.Update({x, z, 0, 0}, events).ObjectEvents);
    std::vector<int> ids;
    ids.reserve(events.size());
    for (const auto& event : events)
        ids.push_back(static_cast<int>(event.Object.DefinitionId) *
                      (event.EventKind == ZELTO_NET_OBJECT_ENTER ? 1 : -1));
    return ids;
}

TEST_F(MapPackageTest, ObjectsEnterOnceAndLeaveALittleFartherOut) {
    const auto package = Open();
    ObjectStream stream(package);
    // The call reports two events but has nowhere to put them, so the next one must deliver the
    // same two.
    EXPECT_EQ(stream.Update({384'000, 384'000, 0, 0}, {}).ObjectEvents, 2u) << "Without room nothing is consumed.";
    EXPECT_THAT(Changes(stream, 384'000, 384'000), ElementsAre(2001, 2007));
    // Object 2007 is kept at z = 315,000 and leaves at 305,000, but coming back to 315,000 does
    // not bring it in again. The gap between the two distances stops an object from flickering
    // when a body moves about at the border.
    EXPECT_THAT(Changes(stream, 384'000, 315'000), ElementsAre());
    EXPECT_THAT(Changes(stream, 384'000, 305'000), ElementsAre(-2007));
    EXPECT_THAT(Changes(stream, 384'000, 315'000), ElementsAre());
    // Departures are listed before arrivals.
    EXPECT_THAT(Changes(stream, 900'000, 900'000), ElementsAre(-2001, 2005));
    // Reset forgets the objects without reporting that they left, so 2005 enters a second time.
    stream.Reset();
    EXPECT_THAT(Changes(stream, 900'000, 900'000), ElementsAre(2005));
    // The farthest possible position must not overflow the distance.
    EXPECT_THAT(Changes(stream, INT64_MIN, INT64_MAX), ElementsAre(-2005));
}

}  // namespace
}  // namespace quarne::native
