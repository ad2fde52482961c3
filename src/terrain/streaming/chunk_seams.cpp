/*
 * Keeps chunks consistent along their shared borders, by linking tiles, measuring how far facing
 * edges differ and copying one edge onto the other. Edges of different lengths are matched by
 * their position along the border instead of by index. Chunks are looked up by coordinate in the
 * active map, and a missing neighbour is skipped or linked as null. Measuring reads the heights as
 * they stand, so it has to follow stitching to show its effect.
 */
#include "terrain/streaming/chunk_seams.hpp"

#include "engine/landscape/terrain_tile.hpp"

#include <algorithm>
#include <cmath>

namespace quarne::terrain::ChunkSeams {
namespace {

// Takes its constness from the map, so stitching gets a chunk it can write to and the other
// callers a read-only one.
auto* Find(auto& chunks, ChunkCoordinate coordinate) {
    const auto found = chunks.find(coordinate);
    return found == chunks.end() ? nullptr : &found->second;
}

float PositionOf(int index, int count) {
    // Of 5 samples, index 1 lies at 0.25 and index 4 at exactly 1. A lone sample lies at 0, which
    // avoids a division by zero.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

engine::TerrainTile* CompatibleNeighbor(const TerrainChunk* candidate, int topologyResolution) {
    return candidate && candidate->Resolution() == topologyResolution ? candidate->Tile() : nullptr;
}

void RefreshNeighbor(const ActiveChunks& chunks, ChunkCoordinate coordinate) {
    const auto* chunk = Find(chunks, coordinate);
    if (!chunk || !chunk->Tile())
        return;
    const auto compatible = [&](SeamSide side) {
        return CompatibleNeighbor(Find(chunks, NeighborOf(coordinate, side)), chunk->Resolution());
    };
    chunk->Tile()->Neighbors = {.Left = compatible(SeamSide::Left),
                                .Top = compatible(SeamSide::Top),
                                .Right = compatible(SeamSide::Right),
                                .Bottom = compatible(SeamSide::Bottom)};
}

/// The largest difference along the border, as a share of the vertical range.
float MeasureSeam(const TerrainChunk& chunk, const TerrainChunk& neighbor, SeamSide side) {
    const auto first = chunk.ReadEdge(side);
    const auto second = neighbor.ReadEdge(Opposite(side));
    if (std::ranges::equal(first, second))
        return 0;
    // Walks the points of the longer edge. With 3 and 5 samples, the 5 positions also catch
    // differences halfway between the coarse points.
    const auto count = static_cast<int>(std::max(first.size(), second.size()));
    float largest = 0;
    for (int index = 0; index < count; ++index) {
        const float position = PositionOf(index, count);
        largest = std::max(largest, std::abs(SampleEdge(first, position) - SampleEdge(second, position)));
    }
    return largest;
}

void CopyEdge(const TerrainChunk& source, SeamSide sourceSide, TerrainChunk& target) {
    target.WriteEdge(Opposite(sourceSide), ResampleEdge(source.ReadEdge(sourceSide), target.Resolution()));
}

void StitchPair(TerrainChunk& preferredSource, TerrainChunk& neighbor, SeamSide side) {
    // A finer edge can follow a coarser one exactly: 0, 0.2, 0.4 becomes 0, 0.1, 0.2, 0.3, 0.4.
    // Copying the other way would lose the points in between and leave gaps.
    if (preferredSource.Resolution() <= neighbor.Resolution())
        CopyEdge(preferredSource, side, neighbor);
    else
        CopyEdge(neighbor, Opposite(side), preferredSource);
}

}  // namespace

void RefreshNeighbors(const ActiveChunks& chunks) {
    for (const auto& [coordinate, chunk] : chunks)
        RefreshNeighbor(chunks, coordinate);
}

void RefreshNeighborsAround(const ActiveChunks& chunks, ChunkCoordinate coordinate) {
    RefreshNeighbor(chunks, coordinate);
    // Links are stored on both tiles, so the neighbours must learn of a change at this coordinate
    // too.
    for (const auto side : SeamSides)
        RefreshNeighbor(chunks, NeighborOf(coordinate, side));
}

Report Measure(const ActiveChunks& chunks, float verticalRange, float toleranceMeters) {
    Report report;
    for (const auto& [coordinate, chunk] : chunks) {
        // A left or bottom border is met as the right or top border of the chunk beyond it.
        for (const auto side : {SeamSide::Right, SeamSide::Top}) {
            const auto* neighbor = Find(chunks, NeighborOf(coordinate, side));
            if (!neighbor)
                continue;
            const float error = verticalRange * MeasureSeam(chunk, *neighbor, side);
            report.MaxErrorMeters = std::max(report.MaxErrorMeters, error);
            report.MismatchCount += error > toleranceMeters ? 1 : 0;
        }
    }
    return report;
}

void StitchSeamsAround(ActiveChunks& chunks, ChunkCoordinate coordinate) {
    auto* chunk = Find(chunks, coordinate);
    if (!chunk)
        return;
    for (const auto side : SeamSides) {
        if (auto* neighbor = Find(chunks, NeighborOf(coordinate, side)))
            StitchPair(*chunk, *neighbor, side);
    }
}

float SampleEdge(std::span<const float> edge, float position) {
    // Must come first, since the size minus one would wrap around for an empty edge.
    if (edge.empty())
        return 0;
    const float place = engine::Clamp01(position) * static_cast<float>(edge.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // With 5 samples, position 0.3 gives place 1.2, so sample 1 is blended 0.2 of the way to
    // sample 2. At position 1 the index is already the last, and the minimum keeps its successor
    // in range.
    return engine::Lerp(edge[index], edge[std::min(index + 1, edge.size() - 1)], place - static_cast<float>(index));
}

std::vector<float> ResampleEdge(std::span<const float> edge, int resolution) {
    std::vector<float> resampled(resolution);
    for (int index = 0; index < resolution; ++index)
        resampled[index] = SampleEdge(edge, PositionOf(index, resolution));
    return resampled;
}

}  // namespace quarne::terrain::ChunkSeams
