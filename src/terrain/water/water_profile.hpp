#pragma once

#include "engine/assets/asset.hpp"
#include "terrain/water/water_definition.hpp"

#include <string>
#include <string_view>

namespace quarne::terrain {

/// Only `Procedural` varies the level.
enum class WaterLevelMode { Flat, Procedural, External };

/// The settings of a world's water. Lengths are metres.
struct WaterProfile {
    static constexpr std::string_view Extension = ".water.json";

    std::string Name;
    bool Enabled = true;
    WaterLevelMode LevelMode = WaterLevelMode::Procedural;
    float BaseLevel = 0;
    /// Either way from the base level.
    float LevelVariationAmplitude = 4;
    /// The noise's frequency per metre.
    float LevelVariationScale = 0.00035f;
    float ChunkSize = 256;
    /// Chunks on each side of the middle one.
    int VisibleRadius = 3;
    /// Cells along a chunk's edge.
    int MeshResolution = 8;
    /// In unscaled seconds.
    float MovementCheckInterval = 0.25f;
    bool CastShadows = false;
    bool ReceiveShadows = true;
    /// The first two are drawn.
    std::vector<WaterWave> Waves{WaterWave::Create({1, 0.35f}, 0.22f, 18, 1.1f),
                                 WaterWave::Create({-0.3f, 1}, 0.12f, 7, 1.7f)};
    // Carried into the definition; nothing acts on these.
    float UnderwaterEnterDepth = 0.15f;
    float UnderwaterExitHeight = 0.25f;

    static std::shared_ptr<WaterProfile> CreateRuntimeDefault(float suggestedLevel);
    WaterDefinitionSnapshot CreateSnapshot() const;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Enabled, "enabled");
        json.Field(self.LevelMode, "levelMode");
        json.Field(self.BaseLevel, "baseLevel");
        json.Field(self.LevelVariationAmplitude, "levelVariationAmplitude");
        json.Field(self.LevelVariationScale, "levelVariationScale");
        json.Field(self.ChunkSize, "chunkSize");
        json.Field(self.VisibleRadius, "visibleRadius");
        json.Field(self.MeshResolution, "meshResolution");
        json.Field(self.MovementCheckInterval, "movementCheckInterval");
        json.Field(self.CastShadows, "castShadows");
        json.Field(self.ReceiveShadows, "receiveShadows");
        json.Field(self.Waves, "waves");
        json.Field(self.UnderwaterEnterDepth, "underwaterEnterDepth");
        json.Field(self.UnderwaterExitHeight, "underwaterExitHeight");
    }
};

class ProfileWaterDefinitionSource final : public IWaterDefinitionSource {
public:
    explicit ProfileWaterDefinitionSource(engine::Asset<WaterProfile> source) : profile(std::move(source)) {}

    std::optional<WaterDefinitionSnapshot> TryGetDefinition() const override;

private:
    engine::Asset<WaterProfile> profile;
};

}  // namespace quarne::terrain
