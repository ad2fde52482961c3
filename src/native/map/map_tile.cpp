/*
 * Turns a tile into the bytes of its file and back. The file holds a header, the heights, the
 * terrain classes as runs, the water and the objects; Decode takes them in the order in which
 * Encode appends them, so the two must change together. The counts in the header tell Decode how
 * much to take, and whatever does not fit them raises a MapError.
 */
#include "native/map/map_tile.hpp"

#include "native/map/packed_records.hpp"

#include <array>
#include <limits>

namespace quarne::native {
namespace {

constexpr std::array<char, 4> TileMagic = {'Z', 'M', 'A', 'P'};

// Copied to the file as it stands, so the order and width of the fields are the format. Padding
// between them would fail the PackedRecord constraint.
struct TileHeader {
    std::array<char, 4> Magic{};
    std::uint32_t PartitionId = 0;
    std::int32_t HeightCells = 0;
    std::int32_t ClassCells = 0;
    std::int32_t WaterCells = 0;
    std::uint32_t ClassRuns = 0;
    std::uint32_t Objects = 0;
};

struct ClassRun {
    std::uint8_t Class = 0;
    std::uint8_t Length = 0;
};

void Require(bool condition, const char* complaint) {
    if (!condition)
        throw MapError(MapFault::Files, complaint);
}

std::vector<ClassRun> Compress(const std::vector<std::uint8_t>& classes) {
    std::vector<ClassRun> runs;
    for (const auto terrainClass : classes) {
        // A full run is closed as well, since its one-byte length would wrap to 0: 300 equal
        // classes become runs of 255 and 45. A new run starts at length 0 and is counted up below.
        if (runs.empty() || runs.back().Class != terrainClass ||
            runs.back().Length == std::numeric_limits<std::uint8_t>::max())
            runs.push_back({.Class = terrainClass});
        ++runs.back().Length;
    }
    return runs;
}

std::vector<std::uint8_t> Expand(const std::vector<ClassRun>& runs, std::size_t count) {
    std::vector<std::uint8_t> classes;
    classes.reserve(count);
    for (const auto run : runs) {
        // Checked before anything is added, so the list never outgrows the expected count: with 4
        // expected, runs of 3 and 2 fail at the second, as only 1 is left.
        Require(run.Length <= count - classes.size(), "A tile has too many terrain classes.");
        classes.insert(classes.end(), run.Length, run.Class);
    }
    Require(classes.size() == count, "A tile has too few terrain classes.");
    return classes;
}

// The limit also bounds the point counts: 1024 cells of heights mean 1027 points a side with the
// apron. Only water may have 0 cells, for a tile without any.
int CheckedCells(std::int32_t cells, int fewest) {
    Require(cells >= fewest && cells <= MapTile::MaxCells, "A tile has an impossible resolution.");
    return cells;
}

}  // namespace

MapTile MapTile::Decode(base::ByteSpan bytes, const WorldLayout& world, std::uint32_t partitionId) {
    const auto header = TakeRecords<TileHeader>(bytes, 1).front();
    Require(header.Magic == TileMagic && header.PartitionId == partitionId, "A file is not the tile it should be.");

    MapTile tile{.PartitionId = partitionId, .Bounds = world.BoundsOf(partitionId)};
    tile.Heights.Cells = CheckedCells(header.HeightCells, 1);
    tile.Classes.Cells = CheckedCells(header.ClassCells, 1);
    tile.Water.Cells = CheckedCells(header.WaterCells, 0);
    tile.Heights.Points = TakeRecords<std::int32_t>(bytes, tile.Heights.PointCount());
    tile.Classes.Points = Expand(TakeRecords<ClassRun>(bytes, header.ClassRuns), tile.Classes.PointCount());
    tile.Water.Points = TakeRecords<WaterPoint>(bytes, tile.Water.PointCount());
    tile.Objects = TakeRecords<TileObject>(bytes, header.Objects);
    // Each TakeRecords call shortened the span, so only bytes that the header does not account for
    // remain.
    Require(bytes.empty(), "A tile is followed by stray bytes.");

    const MapBounds inside{0, 0, world.PartitionEdge, world.PartitionEdge};
    for (const auto& object : tile.Objects)
        Require(inside.Contains(object.X, object.Z), "An object lies outside its partition.");
    return tile;
}

base::Bytes MapTile::Encode() const {
    // Compressed first, because the header in front needs the number of runs.
    const auto runs = Compress(Classes.Points);
    base::Bytes bytes;
    AppendRecords<TileHeader>(bytes, {{.Magic = TileMagic,
                                       .PartitionId = PartitionId,
                                       .HeightCells = Heights.Cells,
                                       .ClassCells = Classes.Cells,
                                       .WaterCells = Water.Cells,
                                       .ClassRuns = static_cast<std::uint32_t>(runs.size()),
                                       .Objects = static_cast<std::uint32_t>(Objects.size())}});
    AppendRecords(bytes, Heights.Points);
    AppendRecords(bytes, runs);
    AppendRecords(bytes, Water.Points);
    AppendRecords(bytes, Objects);
    return bytes;
}

}  // namespace quarne::native
