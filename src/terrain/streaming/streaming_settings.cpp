#include "terrain/streaming/streaming_settings.hpp"

#include "terrain/resolutions.hpp"

#include <algorithm>

namespace quarne::terrain {
namespace {

constexpr int MaxHeightmapResolution = 513;
constexpr int MaxAlphamapResolution = 256;
constexpr int MaxConcurrentJobs = 4;

}  // namespace

void TerrainStreamingSettings::NormalizeLodSettings() {
    heightmapResolution = NearestHeightmapResolution(heightmapResolution, MaxHeightmapResolution);
    mediumHeightmapResolution = lowHeightmapResolution = heightmapResolution;
    alphamapResolution =
        NearestPowerOfTwo(std::clamp(alphamapResolution, MinAlphamapResolution, MaxAlphamapResolution));
    mediumAlphamapResolution = lowAlphamapResolution = alphamapResolution;
    highDetailRadius = std::min(std::max(highDetailRadius, 0), visibleRadius);
    mediumDetailRadius = std::min(std::max(mediumDetailRadius, highDetailRadius), visibleRadius);
}

float TerrainStreamingSettings::GetPixelError(ChunkLod lod) const {
    if (lod == ChunkLod::High)
        return highDetailPixelError;
    return lod == ChunkLod::Medium ? mediumDetailPixelError : lowDetailPixelError;
}

int JobLimit(int requested) {
    return std::clamp(requested, 1, MaxConcurrentJobs);
}

}  // namespace quarne::terrain
