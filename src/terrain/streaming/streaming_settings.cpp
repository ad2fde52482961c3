/*
 * Turns requested terrain settings into values within fixed limits and picks the drawing error for
 * a level of detail. Normalising changes the settings in place, and the detail radii depend on one
 * another, so their order matters.
 */
#include "terrain/streaming/streaming_settings.hpp"

#include "terrain/resolutions.hpp"

#include <algorithm>

namespace quarne::terrain {
namespace {

constexpr int MaxHeightmapResolution = 513;
constexpr int MaxAlphamapResolution = 256;
constexpr int MaxConcurrentJobs = 4;

int NormalizeResolution(int requested) {
    return NearestHeightmapResolution(requested, MaxHeightmapResolution);
}

int NormalizeAlphamapResolution(int requested) {
    return NearestPowerOfTwo(std::clamp(requested, MinAlphamapResolution, MaxAlphamapResolution));
}

}  // namespace

void TerrainStreamingSettings::NormalizeLodSettings() {
    heightmapResolution = NormalizeResolution(heightmapResolution);
    // Whatever was asked for the medium and low levels is overwritten here.
    mediumHeightmapResolution = lowHeightmapResolution = heightmapResolution;
    alphamapResolution = NormalizeAlphamapResolution(alphamapResolution);
    mediumAlphamapResolution = lowAlphamapResolution = alphamapResolution;
    // The minimum is taken last, so the visible radius wins. It must come before the medium
    // radius, which uses the result as its lower bound: high 3, medium 1 and visible 2 end as 2
    // and 2.
    highDetailRadius = std::min(std::max(highDetailRadius, 0), visibleRadius);
    mediumDetailRadius = std::min(std::max(mediumDetailRadius, highDetailRadius), visibleRadius);
}

float TerrainStreamingSettings::GetPixelError(ChunkLod lod) const {
    if (lod == ChunkLod::High)
        return highDetailPixelError;
    return lod == ChunkLod::Medium ? mediumDetailPixelError : lowDetailPixelError;
}

// Zero and negative requests still give one job, so that work can go on; 9 gives 4.
int JobLimit(int requested) {
    return std::clamp(requested, 1, MaxConcurrentJobs);
}

}  // namespace quarne::terrain
