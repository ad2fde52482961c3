#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/math.hpp"
#include "engine/scene/task.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace quarne::engine {
class Texture;
}

namespace quarne::terrain {

enum class WaterBodyKind { Ocean, Lake, River, Pool };

/// The still water at one place. The default is dry ground.
struct WaterSurfaceSample {
    bool HasWater = false;
    /// In metres.
    float BaseLevel = 0;
    WaterBodyKind Kind = WaterBodyKind::Ocean;
    /// Along X and Z, in metres a second.
    engine::Vec2 Flow{0};
    std::int32_t BodyId = 0;
    /// On the dry bank of a body of water, that body's level. It reveals a river that runs between two samples.
    std::optional<float> ShoreLevel;

    static WaterSurfaceSample Ocean(float level) { return {.HasWater = true, .BaseLevel = level, .BodyId = 1}; }
    bool operator==(const WaterSurfaceSample&) const = default;
};

class IWaterSurfaceProvider {
public:
    virtual ~IWaterSurfaceProvider() = default;

    /// A dry sample says that there is no water. No sample says nothing, and leaves the base level in force.
    virtual std::optional<WaterSurfaceSample> TrySample(float worldX, float worldZ) const = 0;
};

class IWaterGridSurfaceProvider : public IWaterSurfaceProvider {
public:
    /// Row after row along Z. Empty when it fails.
    virtual std::vector<WaterSurfaceSample> TrySampleGrid(float originX, float originZ, float stepX, float stepZ,
                                                          int width, int height) const = 0;
};

/// A provider that also knows the ground under its water.
class IWaterDepthProvider {
public:
    virtual ~IWaterDepthProvider() = default;

    /// See `WaterDepthMap`. The result is empty when the ground cannot be read.
    virtual engine::Task<engine::Asset<engine::Texture>> BuildDepthMapAsync(engine::Vec2 corner, float size) const = 0;
};

}  // namespace quarne::terrain
