/*
 * Compares the objects around a point with those already reported and turns the difference into
 * enter and leave events. ChangesAt works out the difference, and Update delivers it and records
 * it in the reported objects, which the mutex guards. Separately, PreloadPartitions chooses the
 * partitions around and ahead of the point; Update only counts them, while Prefetch reads their
 * tiles into the package's cache.
 */
#include "native/map/object_stream.hpp"

#include "native/map/map_samplers.hpp"

#include <cmath>

namespace quarne::native {
namespace {

/// An object leaves a little farther out than it entered, so that pacing to and fro does not make it flicker.
constexpr double LeaveRangeFactor = 1.1;
// A direction component of this size, or a larger one, gives the full lead.
constexpr std::int64_t FullDirection = 1000;

MapBounds SquareAround(std::int64_t x, std::int64_t z, std::int64_t reach) {
    return {x - reach, z - reach, x + reach, z + reach};
}

// Height plays no part: the distance is measured over the ground plane.
double Distance(const NativeMapWorldObject& object, std::int64_t x, std::int64_t z) {
    const auto east = static_cast<double>(object.WorldXMillimeters - x);
    const auto north = static_cast<double>(object.WorldZMillimeters - z);
    return std::sqrt(east * east + north * north);
}

/// Far enough outside the world every point is alike; holding it there keeps the arithmetic in range.
std::int64_t Bounded(const WorldLayout& world, std::int64_t coordinate) {
    const auto margin = 2 * world.PartitionEdge;
    return std::clamp(coordinate, -margin, world.Edge + margin);
}

}  // namespace

NativeMapStreamInfo ObjectStream::Update(const NativeMapStreamRequest& request,
                                         std::span<NativeMapWorldObjectStreamEvent> events) {
    const auto& world = package.World();
    const auto x = Bounded(world, request.WorldXMillimeters);
    const auto z = Bounded(world, request.WorldZMillimeters);

    // Held from the comparison to the bookkeeping, so that two updates at once cannot both report
    // the same object.
    const std::scoped_lock lock(mutex);
    const auto changes = ChangesAt(x, z);
    // All or nothing: with too little room the reported objects stay as they are, and a repeated
    // call at the same point with more room finds the same changes.
    if (changes.size() <= events.size()) {
        std::ranges::copy(changes, events.begin());
        for (const auto& change : changes) {
            if (change.EventKind == ZELTO_NET_OBJECT_ENTER)
                reported.emplace(change.Object.Id, change.Object);
            else
                reported.erase(change.Object.Id);
        }
    }
    return {.CenterPartitionId = world.PartitionAt(x, z),
            .ActivePartitions =
                static_cast<std::uint32_t>(world.PartitionsIn(SquareAround(x, z, world.ObjectRange)).size()),
            .PreloadPartitions = static_cast<std::uint32_t>(PreloadPartitions(request).size()),
            .ObjectEvents = static_cast<std::uint32_t>(changes.size())};
}

// Sends no leave events for the objects it forgets.
void ObjectStream::Reset() {
    const std::scoped_lock lock(mutex);
    reported.clear();
}

NativeMapPrefetchResult ObjectStream::Prefetch(const NativeMapStreamRequest& request) const {
    const auto partitions = PreloadPartitions(request);
    // Loads are counted as the growth in the package's misses, so misses that other threads cause
    // meanwhile are included.
    const auto missesBefore = package.TileCacheCounts().Misses;
    for (const auto partitionId : partitions)
        package.Tile(partitionId);
    const auto cache = package.TileCacheCounts();
    const auto loaded = static_cast<std::uint32_t>(cache.Misses - missesBefore);
    return {static_cast<std::uint32_t>(partitions.size()), loaded, loaded, cache.Entries, cache.Entries};
}

// Reads the reported objects without locking, so the caller must hold the mutex. Leaving objects
// are judged by their stored copies and need no tile; they come in order of id.
std::vector<NativeMapWorldObjectStreamEvent> ObjectStream::ChangesAt(std::int64_t x, std::int64_t z) const {
    const auto range = static_cast<double>(package.World().ObjectRange);
    std::vector<NativeMapWorldObjectStreamEvent> changes;
    for (const auto& [id, object] : reported) {
        // With a range of 100000 an object enters at up to 100000 but leaves only beyond about
        // 110000; in between it stays as it was.
        if (Distance(object, x, z) > range * LeaveRangeFactor)
            changes.push_back({.EventKind = ZELTO_NET_OBJECT_LEAVE, .Object = object});
    }

    auto entering = ObjectsIn(package, SquareAround(x, z, package.World().ObjectRange));
    // Cuts the square's corners down to a circle: with a range of 1000, an object 800 east and 800
    // north is about 1131 away and is dropped.
    std::erase_if(entering,
                  [&](const auto& object) { return Distance(object, x, z) > range || reported.contains(object.Id); });
    // The id settles ties, so equally distant objects have a fixed order.
    std::ranges::sort(entering, {}, [&](const auto& object) { return std::pair(Distance(object, x, z), object.Id); });
    for (const auto& object : entering)
        changes.push_back({.EventKind = ZELTO_NET_OBJECT_ENTER, .Object = object});
    return changes;
}

/// Three by three partitions at most, around a point that leads the player by a quarter of a partition.
std::vector<std::uint32_t> ObjectStream::PreloadPartitions(const NativeMapStreamRequest& request) const {
    const auto& world = package.World();
    // With partitions of 100000, a direction of 500 leads by 25000 * 500 / 1000 = 12500, and 3000
    // is held to 1000 and leads by 25000.
    const auto lead = [&](std::int64_t coordinate, std::int64_t direction) {
        return Bounded(world, coordinate) +
               world.PartitionEdge / 4 * std::clamp(direction, -FullDirection, FullDirection) / FullDirection;
    };
    return world.PartitionsIn(SquareAround(lead(request.WorldXMillimeters, request.DirectionXMilli),
                                           lead(request.WorldZMillimeters, request.DirectionZMilli),
                                           world.PartitionEdge));
}

}  // namespace quarne::native
