/*
 * Wraps the library's map calls, turning status codes into exceptions and raw buffers into
 * vectors. Open checks the ABI and obtains a handle, and the constructor then reads the metadata
 * and texts once, so their accessors need no further call. Samplers share one template that
 * validates the grid and sizes the buffer, while object queries and streaming depend on counts
 * that the library reports. Streaming reuses one growing buffer, which is why its calls must not
 * overlap.
 */
#include "content/map/native_map_package.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "content/map/require_in_range.hpp"
#include "session/native/native_library.hpp"

#include <limits>

namespace quarne::content {
namespace {

constexpr std::size_t InitialStreamEvents = 256;
// The largest signed 32-bit value, 2147483647. Counts above it are refused before memory is set
// aside for them.
constexpr std::size_t LargestCount = std::numeric_limits<std::int32_t>::max();

void ThrowIfError(std::int32_t status, std::string_view operation) {
    if (status == ZELTO_NET_OK)
        return;
    // Tiles are checked as they are read, so this is how damage shows that opening did not see.
    const auto* reason = status == ZELTO_NET_PROTOCOL ? " A file of the installed map is missing or damaged." : "";
    throw base::InvalidOperation(
        base::Format("Native operation '{0}' failed with status {1}.{2}", operation, status, reason));
}

void RequireCountable(std::size_t count, const char* complaint) {
    if (count > LargestCount)
        throw base::InvalidData(complaint);
}

// Asks twice: first with no buffer, to learn the length, then with room for it. The first call is
// expected to answer that the buffer is too small, so that status is not an error here.
std::string ReadText(auto entryPoint, std::uint64_t map) {
    std::size_t length = 0;
    if (const auto status = entryPoint(map, nullptr, 0, &length); status != ZELTO_NET_BUFFER_TOO_SMALL)
        ThrowIfError(status, "query native UTF-8 text length");
    RequireCountable(length, "Native UTF-8 field is too large.");
    return session::ReadNativeText(
        std::bind_front(entryPoint, map), [](std::int32_t status) { ThrowIfError(status, "copy native UTF-8 text"); },
        length);
}

// The sample type follows from the entry point, so the buffer always has the element type that the
// library writes.
template <class Sample>
std::vector<Sample>
SampleGrid(std::int32_t (*entryPoint)(std::uint64_t, const NativeMapPackage::Grid*, Sample*, size_t), std::uint64_t map,
           const NativeMapPackage::Grid& grid, std::string_view gridName, std::string_view operation) {
    RequireInRange(grid.Width > 0, "width");
    RequireInRange(grid.Height > 0, "height");
    // A step of 0 is valid and serves single points. Only negative steps are refused.
    RequireInRange(grid.StepXMillimeters >= 0, "stepXMillimeters");
    RequireInRange(grid.StepZMillimeters >= 0, "stepZMillimeters");
    // Widened before multiplying, since in 32 bits 65536 by 65536 would wrap to 0 and pass the
    // test below. The largest square that passes is 46340 a side.
    const auto count = std::size_t{grid.Width} * grid.Height;
    if (count > LargestCount)
        throw base::ArgumentOutOfRange("width", base::Format("Requested native {0} grid is too large.", gridName));

    std::vector<Sample> samples(count);
    ThrowIfError(entryPoint(map, &grid, samples.data(), count), operation);
    return samples;
}

}  // namespace

NativeMapPackage NativeMapPackage::Open(const base::Path& packageRoot) {
    const auto& root = packageRoot.native();
    if (base::IsBlank(root))
        throw base::InvalidArgument("packageRoot", "Map package root is required.");
    // Must come before the first map call, which relies on both sides agreeing on the layout of
    // the records.
    session::RequireAbiVersion();

    std::uint64_t map = 0;
    std::uint32_t reason = 0;
    // Any status other than 0 is a failure. The library's separate reason goes into the message,
    // as the status alone does not say why the package was refused.
    if (const auto status = ZELTO_NET(zelto_net_map_open)(root.data(), root.size(), &map, &reason)) {
        throw base::InvalidData(base::Format("Native map package open failed: status={0}, reason={1}.", status,
                                             static_cast<NativeMapOpenReason>(reason)));
    }
    return NativeMapPackage(map);
}

NativeMapPackage::NativeMapPackage(std::uint64_t openMap)
    : handle(openMap, ZELTO_NET(zelto_net_map_close), "NativeMapPackage"), streamBuffer(InitialStreamEvents) {
    // The handle already owns the map at this point. If one of these reads raises, C++ still
    // destroys the finished members, so the handle is not left behind.
    ThrowIfError(ZELTO_NET(zelto_net_map_get_info)(openMap, &metadata), "read map package metadata");
    worldChecksum = ReadText(ZELTO_NET(zelto_net_map_copy_world_checksum), openMap);
    packageChecksum = ReadText(ZELTO_NET(zelto_net_map_copy_package_checksum), openMap);
    generatorBuild = ReadText(ZELTO_NET(zelto_net_map_copy_generator_build), openMap);
}

std::vector<std::int32_t> NativeMapPackage::SampleHeightGridMillimeters(const Grid& grid) const {
    return SampleGrid(ZELTO_NET(zelto_net_map_sample_height_grid), handle.Get(), grid, "height",
                      "sample map height grid");
}

std::vector<std::uint8_t> NativeMapPackage::SampleTerrainClassGrid(const Grid& grid) const {
    return SampleGrid(ZELTO_NET(zelto_net_map_sample_terrain_grid), handle.Get(), grid, "terrain",
                      "sample map terrain-class grid");
}

std::vector<NativeWorldSample> NativeMapPackage::SampleWorldGrid(const Grid& grid) const {
    return SampleGrid(ZELTO_NET(zelto_net_map_sample_world_grid), handle.Get(), grid, "world", "sample map world grid");
}

std::vector<NativeWaterSample> NativeMapPackage::SampleWaterGrid(const Grid& grid) const {
    const auto records =
        SampleGrid(ZELTO_NET(zelto_net_map_sample_water_grid), handle.Get(), grid, "water", "sample map water grid");
    // The records are copied field by field into the client's own type. The values are matched by
    // position, so their order must follow the declaration of NativeWaterSample.
    std::vector<NativeWaterSample> samples;
    samples.reserve(records.size());
    for (const auto& record : records) {
        samples.push_back({record.SurfaceYMillimeters, record.DepthMillimeters, record.WaterBodyId, record.TerrainClass,
                           static_cast<NativeWaterFlags>(record.Flags), record.FlowXMilli, record.FlowZMilli});
    }
    return samples;
}

std::vector<NativeWorldObject> NativeMapPackage::QueryWorldObjects(const NativeMapBoundsQuery& bounds) const {
    // Keeps a pointer to the caller's bounds, so it must not outlive this call.
    const auto query = std::bind_front(ZELTO_NET(zelto_net_map_query_world_objects), handle.Get(), &bounds);
    RequireInRange(bounds.MinXMillimeters <= bounds.MaxXMillimeters, "minXMillimeters");
    RequireInRange(bounds.MinZMillimeters <= bounds.MaxZMillimeters, "minZMillimeters");

    std::size_t count = 0;
    ThrowIfError(query(nullptr, 0, &count), "query world object count");
    RequireCountable(count, "Native world-object query is too large.");
    std::vector<NativeWorldObject> objects(count);
    if (count > 0)
        ThrowIfError(query(objects.data(), objects.size(), &count), "query world objects");
    // The second call writes the count again. If 10 objects were announced and 8 delivered, the
    // two empty ones are cut off, and a larger count is held to the size of the buffer.
    objects.resize(std::min(count, objects.size()));
    return objects;
}

NativeMapTileCacheStats NativeMapPackage::GetCacheStats() const {
    NativeMapTileCacheStats stats{};
    ThrowIfError(ZELTO_NET(zelto_net_map_get_cache_stats)(handle.Get(), &stats), "read map tile-cache stats");
    return stats;
}

NativeMapStreamUpdate NativeMapPackage::UpdateStreaming(const NativeMapStreamRequest& request) {
    NativeMapStreamInfo info{};
    std::size_t count = 0;
    // Looks up the buffer's address and size on every call, so the second attempt sees the
    // enlarged buffer.
    const auto poll = [&] {
        return ZELTO_NET(zelto_net_map_stream_update)(handle.Get(), &request, streamBuffer.data(), streamBuffer.size(),
                                                      &info, &count);
    };
    auto status = poll();
    if (status == ZELTO_NET_BUFFER_TOO_SMALL) {
        RequireCountable(count, "Native world-object stream update is too large.");
        // Grows at least twofold to make repeated growth rare: from 256 entries, a count of 300
        // gives 512 and a count of 900 gives 900.
        streamBuffer.resize(std::max(count, 2 * streamBuffer.size()));
        status = poll();
    }
    // A count beyond the buffer is treated as a failure even when the library reports success,
    // because the span below would otherwise reach past the end.
    if (status == ZELTO_NET_OK && session::CheckedLength(count) > streamBuffer.size())
        status = ZELTO_NET_BUFFER_TOO_SMALL;
    ThrowIfError(status, "update map streaming");

    NativeMapStreamUpdate update{info.CenterPartitionId, info.ActivePartitions, info.PreloadPartitions, {}};
    // The events are copied out because the next update overwrites the buffer. The buffer itself
    // keeps its size.
    update.Events.reserve(count);
    for (const auto& event : std::span(streamBuffer).first(count))
        update.Events.push_back({static_cast<NativeWorldObjectStreamEventKind>(event.EventKind), event.Object});
    return update;
}

void NativeMapPackage::ResetStreaming() {
    ThrowIfError(ZELTO_NET(zelto_net_map_stream_reset)(handle.Get()), "reset map streaming");
}

// Leaves the stream buffer untouched, so Mount::Stream can call it without holding the streaming
// lock.
NativeMapPrefetchStats NativeMapPackage::PrefetchStreamingPolicy(const NativeMapStreamRequest& request) const {
    NativeMapPrefetchStats stats{};
    ThrowIfError(ZELTO_NET(zelto_net_map_stream_prefetch)(handle.Get(), &request, &stats),
                 "prefetch native streaming policy");
    return stats;
}

}  // namespace quarne::content
