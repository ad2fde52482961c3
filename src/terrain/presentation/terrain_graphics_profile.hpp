/*
 * Holds the settings that decide how much detail terrain gets in three bands of distance, and a
 * set of five such presets. A caller passes a quality level to the set and receives a finished
 * profile by value, already adapted to mobile if asked. Lookups by name or index alone instead
 * refer into the set and apply no cap. Both types list their fields for JSON by hand.
 */
#pragma once

#include <string>
#include <string_view>

namespace quarne::terrain {

// Must stay in rising order, because the mobile cap compares the values with `std::min`.
enum class TerrainShaderQuality { Minimal, Low, Medium, High, Ultra };

/// How finely terrain may be drawn near the player, at a medium distance and in the background.
struct TerrainGraphicsProfile {
    // The defaults equal the built-in medium preset except for the two strengths, which are 0.75
    // and 0.65 there.
    std::string name = "Medium";
    TerrainShaderQuality shaderQuality = TerrainShaderQuality::Medium;
    int detailedRadiusChunks = 1;
    // In the built-in presets this is at least the detailed radius, and the mobile cap keeps it
    // so.
    int mediumRadiusChunks = 2;
    // Built-in presets below high have 0 here, as does each profile capped for mobile.
    int colliderRadiusChunks = 0;
    // Built-in heightmap resolutions are 2^k + 1, here 2^7 + 1, and alphamap resolutions are
    // powers of two.
    int detailedHeightmapResolution = 129;
    int detailedAlphamapResolution = 128;
    int mediumHeightmapResolution = 65;
    int mediumAlphamapResolution = 32;
    int backgroundHeightmapResolution = 65;
    int backgroundAlphamapResolution = 32;
    // The errors fall as quality rises, and within a preset they grow with distance.
    float detailedHeightmapPixelError = 5;
    float mediumHeightmapPixelError = 14;
    float backgroundHeightmapPixelError = 28;
    // In metres.
    float detailedBasemapDistance = 768;
    float mediumBasemapDistance = 384;
    float backgroundBasemapDistance = 1500;
    bool detailedShadows = true;
    bool mediumShadows = false;
    // No built-in preset turns this on, and the mobile cap forces it off.
    bool backgroundShadows = false;
    bool drawInstanced = true;
    float detailStrength = 1;
    float normalStrength = 1;

    // Compares the name and the exact floats too, so mobile versions of high and ultra are unequal
    // by name alone.
    bool operator==(const TerrainGraphicsProfile&) const = default;

    // `auto&` accepts const and mutable profiles alike. A new field has to be added here by hand,
    // whereas the comparison above picks it up by itself.
    static void Describe(auto& self, auto& json) {
        json.Field(self.name, "name");
        json.Field(self.shaderQuality, "shaderQuality");
        json.Field(self.detailedRadiusChunks, "detailedRadiusChunks");
        json.Field(self.mediumRadiusChunks, "mediumRadiusChunks");
        json.Field(self.colliderRadiusChunks, "colliderRadiusChunks");
        json.Field(self.detailedHeightmapResolution, "detailedHeightmapResolution");
        json.Field(self.detailedAlphamapResolution, "detailedAlphamapResolution");
        json.Field(self.mediumHeightmapResolution, "mediumHeightmapResolution");
        json.Field(self.mediumAlphamapResolution, "mediumAlphamapResolution");
        json.Field(self.backgroundHeightmapResolution, "backgroundHeightmapResolution");
        json.Field(self.backgroundAlphamapResolution, "backgroundAlphamapResolution");
        json.Field(self.detailedHeightmapPixelError, "detailedHeightmapPixelError");
        json.Field(self.mediumHeightmapPixelError, "mediumHeightmapPixelError");
        json.Field(self.backgroundHeightmapPixelError, "backgroundHeightmapPixelError");
        json.Field(self.detailedBasemapDistance, "detailedBasemapDistance");
        json.Field(self.mediumBasemapDistance, "mediumBasemapDistance");
        json.Field(self.backgroundBasemapDistance, "backgroundBasemapDistance");
        json.Field(self.detailedShadows, "detailedShadows");
        json.Field(self.mediumShadows, "mediumShadows");
        json.Field(self.backgroundShadows, "backgroundShadows");
        json.Field(self.drawInstanced, "drawInstanced");
        json.Field(self.detailStrength, "detailStrength");
        json.Field(self.normalStrength, "normalStrength");
    }
};

/// An asset of five presets, which starts out with the built-in ones.
struct TerrainGraphicsProfileSet {
    static constexpr std::string_view Extension = ".presets.json";

    TerrainGraphicsProfileSet();

    /// The preset that the engine's name for the level speaks of, or else the one at the level's place in the scale.
    TerrainGraphicsProfile Resolve(int qualityLevel, int qualityCount, bool mobile) const;
    static TerrainGraphicsProfile ResolveBuiltIn(int qualityLevel, int qualityCount, bool mobile);

    /// Understands English and Russian names. Empty when the name says nothing.
    const TerrainGraphicsProfile* ResolveByQualityName(std::string_view qualityName) const;
    // The reference is to a member of this set, so it is valid only as long as the set.
    const TerrainGraphicsProfile& ResolveByIndex(int qualityLevel, int qualityCount) const;
    static TerrainGraphicsProfile CloneAndApplyPlatformCap(const TerrainGraphicsProfile& source, bool mobile);

    // A further preset also needs an entry in the preset table, one more limit and a column in
    // each row of the constructor.
    TerrainGraphicsProfile veryLow;
    TerrainGraphicsProfile low;
    TerrainGraphicsProfile medium;
    TerrainGraphicsProfile high;
    TerrainGraphicsProfile ultra;

    static void Describe(auto& self, auto& json) {
        json.Field(self.veryLow, "veryLow");
        json.Field(self.low, "low");
        json.Field(self.medium, "medium");
        json.Field(self.high, "high");
        json.Field(self.ultra, "ultra");
    }
};

}  // namespace quarne::terrain
