#pragma once

#include "native/map/map_package.hpp"
#include "native/zelto_network.h"

#include <map>
#include <mutex>
#include <span>

namespace quarne::native {

/// Tells which objects come into range of a moving point and which drop out of it. Any thread may use it.
class ObjectStream {
public:
    explicit ObjectStream(const MapPackage& streamedPackage) : package(streamedPackage) {}

    /// Writes the objects that left, then those that entered, nearest first. When `ObjectEvents` of the result is more
    /// than there is room for, nothing was written and nothing counts as reported.
    NativeMapStreamInfo Update(const NativeMapStreamRequest& request,
                               std::span<NativeMapWorldObjectStreamEvent> events);

    /// The next update reports every object in range.
    void Reset();

    /// Reads the tiles that the terrain around the point, and a little ahead of it, is about to ask for.
    NativeMapPrefetchResult Prefetch(const NativeMapStreamRequest& request) const;

private:
    std::vector<NativeMapWorldObjectStreamEvent> ChangesAt(std::int64_t x, std::int64_t z) const;
    std::vector<std::uint32_t> PreloadPartitions(const NativeMapStreamRequest& request) const;

    const MapPackage& package;
    std::mutex mutex;
    std::map<std::uint64_t, NativeMapWorldObject> reported;
};

}  // namespace quarne::native
