#pragma once

#include "engine/assets/asset.hpp"
#include "terrain/generation/procedural_terrain_profile.hpp"
#include "terrain/streaming/streaming_settings.hpp"

#include <cstdint>
#include <string_view>

namespace quarne::terrain {

struct WaterProfile;

/// An asset that gives a terrain presenter its seed, its streaming settings, the shape of its land and its water.
struct TerrainGenerationProfile {
    static constexpr std::string_view Extension = ".terrain.json";

    /// Carried along; it changes nothing.
    int generatorVersion = 1;
    /// 0 means none.
    std::int32_t seedOverride = 0;
    ProceduralTerrainProfile generation;
    TerrainStreamingSettings streaming;
    engine::Asset<WaterProfile> water;

    std::int32_t ResolveSeed(std::int32_t fallbackSeed) const {
        return seedOverride != 0 ? seedOverride : fallbackSeed;
    }
    const ProceduralTerrainProfile& GetGenerationProfile() const { return generation; }
    TerrainStreamingSettings CreateStreamingSettingsCopy() const { return streaming; }

    static void Describe(auto& self, auto& json) {
        json.Field(self.generatorVersion, "generatorVersion");
        json.Field(self.seedOverride, "seedOverride");
        json.Field(self.generation, "generation");
        json.Field(self.streaming, "streaming");
        json.Field(self.water, "water");
    }
};

}  // namespace quarne::terrain
