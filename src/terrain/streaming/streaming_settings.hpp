#pragma once

namespace quarne::terrain {

/// All levels share one resolution. They differ in how exactly they are drawn.
enum class ChunkLod { High, Medium, Low };

struct FarTerrainSettings {
    bool enabled = true;
    int heightmapResolution = 33;
    int outerRadiusChunks = 10;
    /// The ring is rebuilt when the target is this far from its centre.
    int recenterStepChunks = 2;
    float pixelError = 40;
    float basemapDistance = 250;
    int maxConcurrentJobs = 2;
    int maxAppliesPerFrame = 1;

    static void Describe(auto& self, auto& json) {
        json.Field(self.enabled, "enabled");
        json.Field(self.heightmapResolution, "heightmapResolution");
        json.Field(self.outerRadiusChunks, "outerRadiusChunks");
        json.Field(self.recenterStepChunks, "recenterStepChunks");
        json.Field(self.pixelError, "pixelError");
        json.Field(self.basemapDistance, "basemapDistance");
        json.Field(self.maxConcurrentJobs, "maxConcurrentJobs");
        json.Field(self.maxAppliesPerFrame, "maxAppliesPerFrame");
    }
};

/// Lengths are metres. A radius counts chunks from the centre to the side of a square.
struct TerrainStreamingSettings {
    float chunkSize = 256;
    int heightmapResolution = 129;
    int alphamapResolution = 64;
    int highDetailRadius = 1;
    int mediumDetailRadius = 2;
    int mediumHeightmapResolution = 65;
    int lowHeightmapResolution = 33;
    int mediumAlphamapResolution = 32;
    int lowAlphamapResolution = 16;
    float highDetailPixelError = 5;
    float mediumDetailPixelError = 10;
    float lowDetailPixelError = 18;
    int visibleRadius = 2;
    int unloadRadius = 3;
    /// Kept and reported. Alpha maps are painted in the background, so none of their rows costs a frame anything.
    int rowsPerFrame = 8;
    int maxConcurrentHeightJobs = 2;
    int maxChunkAppliesPerFrame = 1;
    /// In unscaled seconds.
    float movementCheckInterval = 0.2f;
    /// Rows that are loaded beyond the square, ahead of the motion.
    int forwardPrefetchChunks = 1;
    /// A shorter step between two checks leaves the direction of motion as it was.
    float directionDeadZone = 0.25f;
    bool enableLodSeamStitching = false;
    float seamWarningMeters = 0.02f;
    /// Logs a passed seam check too.
    bool logSeamWarnings = false;
    /// Counts only without an installed map.
    bool allowOutsideManifest = true;
    FarTerrainSettings farTerrain;

    /// Gives every level the same sound resolutions, and keeps the detail radii within the visible one.
    void NormalizeLodSettings();
    float GetPixelError(ChunkLod lod) const;

    static void Describe(auto& self, auto& json) {
        json.Field(self.chunkSize, "chunkSize");
        json.Field(self.heightmapResolution, "heightmapResolution");
        json.Field(self.alphamapResolution, "alphamapResolution");
        json.Field(self.highDetailRadius, "highDetailRadius");
        json.Field(self.mediumDetailRadius, "mediumDetailRadius");
        json.Field(self.mediumHeightmapResolution, "mediumHeightmapResolution");
        json.Field(self.lowHeightmapResolution, "lowHeightmapResolution");
        json.Field(self.mediumAlphamapResolution, "mediumAlphamapResolution");
        json.Field(self.lowAlphamapResolution, "lowAlphamapResolution");
        json.Field(self.highDetailPixelError, "highDetailPixelError");
        json.Field(self.mediumDetailPixelError, "mediumDetailPixelError");
        json.Field(self.lowDetailPixelError, "lowDetailPixelError");
        json.Field(self.visibleRadius, "visibleRadius");
        json.Field(self.unloadRadius, "unloadRadius");
        json.Field(self.rowsPerFrame, "rowsPerFrame");
        json.Field(self.maxConcurrentHeightJobs, "maxConcurrentHeightJobs");
        json.Field(self.maxChunkAppliesPerFrame, "maxChunkAppliesPerFrame");
        json.Field(self.movementCheckInterval, "movementCheckInterval");
        json.Field(self.forwardPrefetchChunks, "forwardPrefetchChunks");
        json.Field(self.directionDeadZone, "directionDeadZone");
        json.Field(self.enableLodSeamStitching, "enableLodSeamStitching");
        json.Field(self.seamWarningMeters, "seamWarningMeters");
        json.Field(self.logSeamWarnings, "logSeamWarnings");
        json.Field(self.allowOutsideManifest, "allowOutsideManifest");
        json.Field(self.farTerrain, "farTerrain");
    }
};

/// How many jobs may run at once, for a setting that asks for `requested`.
int JobLimit(int requested);

}  // namespace quarne::terrain
