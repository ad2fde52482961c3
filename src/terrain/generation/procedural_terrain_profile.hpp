/*
 * Holds the numbers that shape generated land and lists them by key for JSON. They are kept as
 * given; TerrainGenerationSnapshot brings them within limits before they are used.
 */
#pragma once

namespace quarne::terrain {

/// The tunable shape of generated terrain. Scales are lattice cells a metre.
struct ProceduralTerrainProfile {
    // At these defaults a continent cell is about 1176 m across, a hill cell 312 m and a detail
    // cell 83 m.
    float continentScale = 0.00085f;
    float hillScale = 0.0032f;
    float detailScale = 0.012f;
    float domainWarpMeters = 115;
    int octaves = 5;
    float persistence = 0.48f;
    float lacunarity = 2.05f;
    float mountainAmount = 0.38f;
    float terraceAmount = 0.1f;
    // Metres from the spawn point: level up to the first radius, then blending into the relief up
    // to the second.
    float spawnPlateauRadius = 34;
    float spawnBlendRadius = 68;
    float edgeFalloff = 0.06f;  ///< A fraction of the map's size.

    static ProceduralTerrainProfile CreateDefault() { return {}; }

    static void Describe(auto& self, auto& json) {
        json.Field(self.continentScale, "continentScale");
        json.Field(self.hillScale, "hillScale");
        json.Field(self.detailScale, "detailScale");
        json.Field(self.domainWarpMeters, "domainWarpMeters");
        json.Field(self.octaves, "octaves");
        json.Field(self.persistence, "persistence");
        json.Field(self.lacunarity, "lacunarity");
        json.Field(self.mountainAmount, "mountainAmount");
        json.Field(self.terraceAmount, "terraceAmount");
        json.Field(self.spawnPlateauRadius, "spawnPlateauRadius");
        json.Field(self.spawnBlendRadius, "spawnBlendRadius");
        json.Field(self.edgeFalloff, "edgeFalloff");
    }
};

}  // namespace quarne::terrain
