/*
 * Turns an editable water profile into the bounded snapshot that other water code works from.
 */
#include "terrain/water/water_profile.hpp"

#include <algorithm>

namespace quarne::terrain {

std::shared_ptr<WaterProfile> WaterProfile::CreateRuntimeDefault(float suggestedLevel) {
    return std::make_shared<WaterProfile>(WaterProfile{.Name = "Runtime Water Profile", .BaseLevel = suggestedLevel});
}

// Out-of-range settings are limited here and the profile keeps its own: a chunk size of 10 becomes
// 32, a mesh resolution of 100 becomes 32. Level and waves are copied as they are.
WaterDefinitionSnapshot WaterProfile::CreateSnapshot() const {
    return {.Enabled = Enabled,
            .BaseLevel = BaseLevel,
            .ChunkSize = std::max(ChunkSize, 32.0f),
            .VisibleRadius = std::clamp(VisibleRadius, 1, 8),
            .MeshResolution = std::clamp(MeshResolution, 2, 32),
            .MovementCheckInterval = std::max(MovementCheckInterval, 0.05f),
            .CastShadows = CastShadows,
            .ReceiveShadows = ReceiveShadows,
            .UnderwaterEnterDepth = std::max(UnderwaterEnterDepth, 0.0f),
            .UnderwaterExitHeight = std::max(UnderwaterExitHeight, 0.0f),
            .Waves = Waves};
}

// Takes a new snapshot on each call, so later edits to the profile show up in the next one.
std::optional<WaterDefinitionSnapshot> ProfileWaterDefinitionSource::TryGetDefinition() const {
    return profile ? std::optional(profile->CreateSnapshot()) : std::nullopt;
}

}  // namespace quarne::terrain
