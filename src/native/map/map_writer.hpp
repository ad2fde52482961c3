#pragma once

#include "base/files.hpp"
#include "native/map/map_descriptor.hpp"
#include "native/map/map_tile.hpp"

#include <functional>
#include <vector>

namespace quarne::native {

/// Cells along one side of a partition.
struct TileResolution {
    int HeightCells = 1;
    int ClassCells = 1;
    int WaterCells = 1;
};

/// An object that the writer stands on the ground.
struct PlacedObject {
    std::uint32_t DefinitionId = 0;
    std::int64_t X = 0;
    std::int64_t Z = 0;
    std::uint32_t Flags = 0;
};

/// A world as functions of world millimetres. Heights are also asked for one cell beyond the world's edges.
struct MapSource {
    template <class T>
    using Field = std::function<T(std::int64_t x, std::int64_t z)>;

    std::uint64_t Revision = 1;
    std::string GeneratorBuild;
    WorldLayout World;
    std::function<TileResolution(const MapBounds& partition)> ResolutionOf;
    Field<std::int32_t> HeightAt;
    Field<std::uint8_t> ClassAt;
    Field<WaterPoint> WaterAt;
    std::vector<PlacedObject> Objects;
};

/// Writes a whole package into the folder, the same bytes for the same source.
MapDescriptor WriteMapPackage(const base::Path& folder, const MapSource& source);

}  // namespace quarne::native
