#pragma once

#include "terrain/streaming/terrain_chunk.hpp"

/// The borders between active chunks.
namespace quarne::terrain::ChunkSeams {

struct Report {
    int MismatchCount = 0;
    float MaxErrorMeters = 0;
};

/// Tiles are linked only to neighbours of their own resolution.
void RefreshNeighbors(const ActiveChunks& chunks);
void RefreshNeighborsAround(const ActiveChunks& chunks, ChunkCoordinate coordinate);

/// Measures each border once. One that is off by more than `toleranceMeters` is a mismatch.
Report Measure(const ActiveChunks& chunks, float verticalRange, float toleranceMeters);

/// Makes a chunk and its neighbours meet exactly. The coarser edge wins, and between equals this chunk's.
void StitchSeamsAround(ActiveChunks& chunks, ChunkCoordinate coordinate);

/// `position` runs from 0 to 1 along the edge.
float SampleEdge(std::span<const float> edge, float position);
std::vector<float> ResampleEdge(std::span<const float> edge, int resolution);

}  // namespace quarne::terrain::ChunkSeams
