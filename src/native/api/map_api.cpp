/*
 * Exposes map packages to C callers as numbered handles. Opening puts an `OpenMap` into the handle
 * table, and the later calls look it up through `WithMap`, which runs their body under `Guarded`
 * and gives back a status code. Grid sampling passes through `SampleInto`, which checks the
 * request and the buffer before a sampler sees them. Prefetch, update and reset act on the one
 * stream kept beside the package, so calls on the same handle share its state.
 */
#include "native/api/handle_table.hpp"
#include "native/map/map_error.hpp"
#include "native/map/map_samplers.hpp"
#include "native/map/object_stream.hpp"

using namespace quarne;
using namespace quarne::native;

namespace {

struct OpenMap {
    explicit OpenMap(std::string_view root) : Package(root) {}

    // Members are built in the order they are declared, and `Stream` is built from `Package`, so
    // `Package` must stay first. They are destroyed in reverse, so the package outlasts the
    // stream.
    MapPackage Package;
    ObjectStream Stream{Package};
};

// The handle is looked up before the body runs, so the body's own argument checks come second.
// What `Get` returns is a temporary of the whole expression, so it lives until the body has
// returned. A body may return a status or nothing.
std::int32_t WithMap(std::uint64_t map, auto&& body) {
    return Guarded([&] { return body(*Handles<OpenMap>().Get(map)); });
}

// `text` selects a string member of the descriptor, so one body serves both checksums and the
// generator build.
std::int32_t CopyText(std::uint64_t map, std::string MapDescriptor::* text, char* buffer, size_t capacity,
                      size_t* length) {
    return WithMap(map,
                   [&](OpenMap& open) { return TextOut(open.Package.Descriptor().*text, buffer, capacity, length); });
}

// `Sample` ties the caller's buffer to the sampler: heights need a function that fills `int32_t`,
// classes one that fills `uint8_t`. A mismatched pair does not compile.
template <class Sample>
std::int32_t SampleInto(std::uint64_t map, const SampleGrid* request, Sample* samples, size_t capacity,
                        void (*sample)(const MapPackage&, const SampleGrid&, std::span<Sample>)) {
    return WithMap(map, [&](OpenMap& open) -> std::int32_t {
        const auto& grid = Required(request);
        // The width is widened before the multiplication, so with a 64-bit `size_t` a grid of
        // 70,000 by 70,000 counts 4,900,000,000 points instead of wrapping at 32 bits.
        const auto count = std::size_t{grid.Width} * grid.Height;
        // A step of 0 is accepted; only negative steps and grids without points are refused.
        if (count == 0 || grid.StepXMillimeters < 0 || grid.StepZMillimeters < 0)
            return ZELTO_NET_INVALID_ARGUMENT;
        // A grid of 3 by 4 needs 12 samples, so a capacity of 10 ends here with nothing sampled.
        if (count > capacity)
            return ZELTO_NET_BUFFER_TOO_SMALL;
        // Only a single point is tested against the world's bounds. A larger grid goes to the
        // sampler even if some of its points lie outside.
        if (count == 1 && !open.Package.World().Contains(grid.OriginXMillimeters, grid.OriginZMillimeters))
            return ZELTO_NET_NOT_FOUND;
        sample(open.Package, grid, ArrayOf(samples, count));
        return ZELTO_NET_OK;
    });
}

}  // namespace

// A `MapError` leaves its reason in `reason` and is then raised again, so that `Guarded` still
// decides the returned status. `map` receives a handle only once the package has been opened and
// added to the table.
int32_t zelto_net_map_open(const char* root, size_t rootLength, uint64_t* map, uint32_t* reason) {
    return Guarded([&] {
        auto& handle = Output(map);
        auto& fault = Output(reason);
        try {
            handle = Handles<OpenMap>().Add(std::make_shared<OpenMap>(TextIn(root, rootLength)));
        } catch (const MapError& error) {
            fault = static_cast<uint32_t>(error.Reason);
            throw;
        }
    });
}

int32_t zelto_net_map_close(uint64_t map) {
    return Guarded([&] { Handles<OpenMap>().Remove(map); });
}

// `PayloadFiles` counts one file for each partition plus the files the descriptor lists: 16
// partitions and 3 listed files give 19.
int32_t zelto_net_map_get_info(uint64_t map, NativeMapPackageInfo* info) {
    return WithMap(map, [&](OpenMap& open) {
        const auto& descriptor = open.Package.Descriptor();
        const auto partitions = descriptor.World.PartitionCount();
        Required(info) = {.WorldRevision = descriptor.WorldRevision,
                          .WorldMinYMillimeters = descriptor.World.MinY,
                          .WorldMaxYMillimeters = descriptor.World.MaxY,
                          .WorldEdgeMillimeters = descriptor.World.Edge,
                          .PartitionEdgeMillimeters = descriptor.World.PartitionEdge,
                          .PayloadFiles = partitions + static_cast<uint32_t>(descriptor.Files.size()),
                          .PartitionCount = partitions,
                          .TerrainTiles = partitions,
                          .HeightTiles = partitions};
    });
}

int32_t zelto_net_map_copy_world_checksum(uint64_t map, char* buffer, size_t capacity, size_t* length) {
    return CopyText(map, &MapDescriptor::WorldChecksum, buffer, capacity, length);
}

int32_t zelto_net_map_copy_package_checksum(uint64_t map, char* buffer, size_t capacity, size_t* length) {
    return CopyText(map, &MapDescriptor::PackageChecksum, buffer, capacity, length);
}

int32_t zelto_net_map_copy_generator_build(uint64_t map, char* buffer, size_t capacity, size_t* length) {
    return CopyText(map, &MapDescriptor::GeneratorBuild, buffer, capacity, length);
}

int32_t zelto_net_map_get_cache_stats(uint64_t map, NativeMapCacheStats* stats) {
    return WithMap(map, [&](OpenMap& open) {
        // Heights and terrain classes share their tiles.
        const auto cache = open.Package.TileCacheCounts();
        // The same three counts are written for both kinds of tile, so adding the two sets
        // together would count each tile twice.
        Required(stats) = {cache.Entries, cache.Entries, cache.Hits, cache.Misses, cache.Hits, cache.Misses};
    });
}

int32_t zelto_net_map_sample_height_grid(uint64_t map, const NativeMapHeightGridRequest* grid, int32_t* heights,
                                         size_t capacity) {
    return SampleInto(map, grid, heights, capacity, SampleHeights);
}

int32_t zelto_net_map_sample_terrain_grid(uint64_t map, const NativeMapHeightGridRequest* grid, uint8_t* classes,
                                          size_t capacity) {
    return SampleInto(map, grid, classes, capacity, SampleClasses);
}

int32_t zelto_net_map_sample_world_grid(uint64_t map, const NativeMapHeightGridRequest* grid,
                                        NativeMapWorldSample* samples, size_t capacity) {
    return SampleInto(map, grid, samples, capacity, SampleWorld);
}

int32_t zelto_net_map_sample_water_grid(uint64_t map, const NativeMapHeightGridRequest* grid,
                                        NativeMapWaterSample* samples, size_t capacity) {
    return SampleInto(map, grid, samples, capacity, SampleWater);
}

// A capacity of 0 asks only for the count and succeeds. With 5 objects found, a capacity of 3 sets
// `count` to 5 and fails without copying, while a capacity of 8 copies all 5.
int32_t zelto_net_map_query_world_objects(uint64_t map, const NativeMapBoundsQuery* bounds,
                                          NativeMapWorldObject* objects, size_t capacity, size_t* count) {
    return WithMap(map, [&](OpenMap& open) -> int32_t {
        // These names bind by position, so they must follow the field order of the bounds struct.
        const auto& [minX, minZ, maxX, maxZ] = Required(bounds);
        const auto found = ObjectsIn(open.Package, {minX, minZ, maxX, maxZ});
        Required(count) = found.size();
        if (found.size() > capacity)
            return capacity == 0 ? ZELTO_NET_OK : ZELTO_NET_BUFFER_TOO_SMALL;
        std::ranges::copy(found, ArrayOf(objects, capacity).begin());
        return ZELTO_NET_OK;
    });
}

int32_t zelto_net_map_stream_prefetch(uint64_t map, const NativeMapStreamRequest* request,
                                      NativeMapPrefetchResult* result) {
    return WithMap(map, [&](OpenMap& open) { Required(result) = open.Stream.Prefetch(Required(request)); });
}

int32_t zelto_net_map_stream_update(uint64_t map, const NativeMapStreamRequest* request,
                                    NativeMapWorldObjectStreamEvent* events, size_t capacity, NativeMapStreamInfo* info,
                                    size_t* count) {
    return WithMap(map, [&](OpenMap& open) -> int32_t {
        auto& summary = Output(info);
        auto& needed = Output(count);
        summary = open.Stream.Update(Required(request), ArrayOf(events, capacity));
        // The count is stored before it is compared with the capacity, so the caller learns the
        // size needed even when the buffer is too small. By then `Update` has already run.
        needed = summary.ObjectEvents;
        return needed <= capacity ? ZELTO_NET_OK : ZELTO_NET_BUFFER_TOO_SMALL;
    });
}

int32_t zelto_net_map_stream_reset(uint64_t map) {
    return WithMap(map, [](OpenMap& open) { open.Stream.Reset(); });
}
