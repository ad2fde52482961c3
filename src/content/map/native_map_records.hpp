#pragma once

#include "native/zelto_network.h"

#include <cstdint>
#include <vector>

/// What the installed map answers with. Coordinates are world millimetres: X east, Y up, Z north.
namespace quarne::content {

enum class NativeMapOpenReason : std::uint32_t {
    None,
    Io,
    Json,
    Contract,
    Fence,
    Files,
    Path,
    Descriptor,
    Required,
    WorldManifest
};

using NativeMapPackageMetadata = NativeMapPackageInfo;
using NativeWorldSample = NativeMapWorldSample;
using NativeWorldObject = NativeMapWorldObject;
using NativeMapTileCacheStats = NativeMapCacheStats;
using NativeMapPrefetchStats = NativeMapPrefetchResult;

enum class NativeWaterFlags : std::uint32_t { None = 0, Present = 1, Shallow = 2, Deep = 4, Profile = 8 };

struct NativeWaterSample {
    /// Dry ground close to a body of water reports that body and its surface too.
    std::int64_t SurfaceYMillimeters = 0;
    std::int64_t DepthMillimeters = 0;
    std::uint64_t WaterBodyId = 0;
    std::uint8_t TerrainClass = 0;
    NativeWaterFlags Flags = NativeWaterFlags::None;
    /// Thousandths of a metre per second.
    std::int32_t FlowXMilli = 0;
    std::int32_t FlowZMilli = 0;

    bool Has(NativeWaterFlags flag) const {
        return (static_cast<std::uint32_t>(Flags) & static_cast<std::uint32_t>(flag)) != 0;
    }
    bool HasWater() const { return Has(NativeWaterFlags::Present); }
};

enum class NativeWorldObjectFlags : std::uint32_t {
    None = 0,
    PropertyStructure = ZELTO_NET_OBJECT_STRUCTURE,
    PropertyPowerNode = ZELTO_NET_OBJECT_POWER_NODE
};

inline bool HasFlag(const NativeWorldObject& object, NativeWorldObjectFlags flag) {
    return (object.Flags & static_cast<std::uint32_t>(flag)) != 0;
}

enum class NativeWorldObjectStreamEventKind : std::uint32_t { Enter = 1, Leave = 2 };

struct NativeWorldObjectStreamEvent {
    NativeWorldObjectStreamEventKind Kind = NativeWorldObjectStreamEventKind::Enter;
    NativeWorldObject Object{};
};

struct NativeMapStreamUpdate {
    std::uint32_t CenterPartitionId = 0;
    std::uint32_t ActivePartitions = 0;
    std::uint32_t PreloadPartitions = 0;
    std::vector<NativeWorldObjectStreamEvent> Events;
};

}  // namespace quarne::content
