/*
 * Sends each input through the tile reader as it stands, then as patches to a sound tile and to a
 * sound descriptor. A read may succeed or throw MapError; other exceptions escape and end the run.
 * A tile that decodes must also give heights within the world's limits, and the same ones by both
 * ways of asking.
 */
#include "base/json_record.hpp"
#include "native/map/map_descriptor.hpp"
#include "native/map/map_error.hpp"
#include "native/map/partition_index.hpp"
#include "native/map/tile_sampler.hpp"
#include "patched.hpp"

#include <cstdlib>

using namespace quarne;
using namespace quarne::native;

namespace {

constexpr WorldLayout World{.Edge = 2000, .PartitionEdge = 1000, .MinY = -500, .MaxY = 500};

base::Bytes SoundTile() {
    MapTile tile{.PartitionId = 1, .Heights{2}, .Classes{2}, .Water{1}, .Objects = {{}}};
    // The grids are sized from their own point counts, so that the unpatched tile is consistent.
    tile.Heights.Points.resize(tile.Heights.PointCount());
    tile.Classes.Points.resize(tile.Classes.PointCount());
    tile.Water.Points.resize(tile.Water.PointCount());
    return tile.Encode();
}

base::Bytes SoundDescriptor() {
    MapDescriptor descriptor{.Contract = MapContractVersion, .World = World};
    descriptor.Files = {{IndexPath(0), IndexPlan(World).BytesOf(0), std::string(64, '0')}};
    descriptor.Seal();
    const auto text = base::ToJson(descriptor, false);
    return {text.begin(), text.end()};
}

void SampleTile(base::ByteSpan file) {
    const auto tile = MapTile::Decode(file, World, 1);
    const TileSampler sampler(tile, World);
    // The points lie on a diagonal, as z is 1000 - x: (0, 1000), (333, 667) and (1000, 0), so both
    // ends touch the partition's edges.
    for (const std::int64_t x : {0, 333, 1000}) {
        const auto z = World.PartitionEdge - x;
        const auto height = sampler.HeightAt(x, z);
        std::int32_t fromGrid = 0;
        sampler.FillHeights({&x, 1}, {&z, 1}, &fromGrid, 1);
        // The results are dropped: these two calls only have to get through without a crash.
        sampler.ClassAt(x, z);
        sampler.WaterNear(x, z);
        if (height != fromGrid || height < World.MinY || height > World.MaxY)
            std::abort();
    }
}

void ParseDescriptor(base::ByteSpan file) {
    MapDescriptor::Parse(base::AsText(file));
}

void ExpectSuccessOrRefusal(void (*read)(base::ByteSpan), base::ByteSpan file) {
    try {
        read(file);
    } catch (const MapError&) {  // NOLINT(bugprone-empty-catch): the one permitted way to refuse.
    }
}

}  // namespace

/// Goes behind the digests, which would stop every change: a hostile server can compute those too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const base::ByteSpan input(data, size);
    ExpectSuccessOrRefusal(SampleTile, input);
    ExpectSuccessOrRefusal(SampleTile, Patched(SoundTile(), input));
    ExpectSuccessOrRefusal(ParseDescriptor, Patched(SoundDescriptor(), input));
    return 0;
}
