/*
 * Builds a package from a source in three layers: tile files, index files that hold the size and
 * digest of each tile, and the descriptor that lists the index files in the same way. Each layer
 * needs the digests of the one below, which fixes the order of writing. Tiles are made, encoded
 * and stored one at a time, so only their index entries stay in memory.
 */
#include "native/map/map_writer.hpp"

#include "base/json_record.hpp"
#include "base/sha256.hpp"
#include "native/map/packed_records.hpp"
#include "native/map/partition_index.hpp"
#include "native/map/tile_sampler.hpp"

namespace quarne::native {
namespace {

template <class Point, int Apron>
void Fill(Lattice<Point, Apron>& lattice, int cells, const MapBounds& bounds, const MapSource::Field<Point>& field) {
    const auto edge = bounds.MaxX - bounds.MinX;
    // Set before reserving, because PointCount derives from it.
    lattice.Cells = cells;
    lattice.Points.reserve(lattice.PointCount());
    for (int row = -Apron; row <= cells + Apron; ++row) {
        // Multiplying before dividing keeps rounding from adding up and puts the last corner
        // exactly on the edge: an edge of 1000 in 3 cells gives offsets 0, 333, 666 and 1000. The
        // order, row by row with the apron included, is the one that Lattice::At expects.
        for (int column = -Apron; column <= cells + Apron; ++column)
            lattice.Points.push_back(field(bounds.MinX + edge * column / cells, bounds.MinZ + edge * row / cells));
    }
}

MapTile MakeTile(const MapSource& source, std::uint32_t partitionId, const std::vector<PlacedObject>& objects) {
    MapTile tile{.PartitionId = partitionId, .Bounds = source.World.BoundsOf(partitionId)};
    const auto resolution = source.ResolutionOf(tile.Bounds);
    Fill(tile.Heights, resolution.HeightCells, tile.Bounds, source.HeightAt);
    Fill(tile.Classes, resolution.ClassCells, tile.Bounds, source.ClassAt);
    Fill(tile.Water, resolution.WaterCells, tile.Bounds, source.WaterAt);
    // A tile without any water body stores no water points at all; Decode accepts the resulting 0
    // cells.
    if (std::ranges::all_of(tile.Water.Points, [](const WaterPoint& point) { return point.BodyId == 0; }))
        tile.Water = {};

    // Needs the heights filled above. Objects stand on the tile's own interpolated ground, which
    // can differ from the source's height between lattice points.
    const TileSampler ground(tile, source.World);
    for (const auto& object : objects) {
        tile.Objects.push_back({.DefinitionId = object.DefinitionId,
                                .Flags = object.Flags,
                                .X = static_cast<std::int32_t>(object.X - tile.Bounds.MinX),
                                .Y = ground.HeightAt(object.X, object.Z),
                                .Z = static_cast<std::int32_t>(object.Z - tile.Bounds.MinZ)});
    }
    return tile;
}

// Partition ids start at 1, so slot 0 stays empty. Objects keep the source's order within their
// partition, and that order later decides their ids in ObjectsIn.
std::vector<std::vector<PlacedObject>> ObjectsByPartition(const MapSource& source) {
    std::vector<std::vector<PlacedObject>> objects(source.World.PartitionCount() + 1);
    for (const auto& object : source.Objects) {
        if (!source.World.Contains(object.X, object.Z))
            throw base::InvalidArgument("source", "An object lies outside the world.");
        objects[source.World.PartitionAt(object.X, object.Z)].push_back(object);
    }
    return objects;
}

ContentFile Store(const base::Path& folder, const std::string& path, const base::Bytes& bytes) {
    base::WriteAtomically(folder / path, bytes);
    return {.Path = path, .Bytes = std::ssize(bytes), .Sha256 = base::Sha256::Of(bytes)};
}

PartitionEntry StoreTile(const base::Path& folder, const MapTile& tile) {
    const auto file = Store(folder, PartitionPath(tile.PartitionId), tile.Encode());
    // The limit of 8388608 bytes also makes the size fit the entry's 32-bit field.
    if (file.Bytes > MapTile::MaxFileBytes)
        throw base::InvalidArgument("source", "A partition is too large for one file.");
    PartitionEntry entry{.Bytes = static_cast<std::uint32_t>(file.Bytes)};
    std::ranges::copy(base::TryParseHex(file.Sha256).value_or(base::Bytes()), entry.Sha256.begin());
    return entry;
}

}  // namespace

MapDescriptor WriteMapPackage(const base::Path& folder, const MapSource& source) {
    if (!source.World.IsSound())
        throw base::InvalidArgument("source", "The world's measures are impossible.");
    MapDescriptor descriptor{.Contract = MapContractVersion,
                             .WorldRevision = source.Revision,
                             .GeneratorBuild = source.GeneratorBuild,
                             .World = source.World};

    const IndexPlan plan(source.World);
    const auto objects = ObjectsByPartition(source);
    std::vector<base::Bytes> indexes(plan.IndexCount());
    // Ascending ids put each entry where IndexPlan::EntryOf looks for it: with 64 entries to an
    // index, partition 65 becomes entry 0 of index 1.
    for (std::uint32_t id = 1; id <= source.World.PartitionCount(); ++id)
        AppendRecords<PartitionEntry>(indexes[plan.IndexOf(id)],
                                      {StoreTile(folder, MakeTile(source, id, objects[id]))});
    for (std::uint32_t index = 0; index < indexes.size(); ++index)
        descriptor.Files.push_back(Store(folder, IndexPath(index), indexes[index]));

    // Comes after the file list is complete and before the descriptor is written and returned.
    descriptor.Seal();
    // Written last, so that a failure in an earlier step leaves no new descriptor behind.
    base::WriteAtomically(folder / MapDescriptorName, base::ToJson(descriptor));
    return descriptor;
}

}  // namespace quarne::native
