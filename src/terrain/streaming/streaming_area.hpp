#pragma once

#include "terrain/streaming/chunk_grid.hpp"
#include "terrain/streaming/streaming_settings.hpp"

#include <vector>

namespace quarne::terrain {

/// The step along one axis that is closest to a direction over the ground; X wins a tie. No step for no direction.
ChunkCoordinate QuantizeDirection(engine::Vec2 direction);

/// The chunks that should exist: a square around the centre, and whole rows beyond it ahead of the motion.
struct StreamingArea {
    const TerrainStreamingSettings& Settings;
    ChunkCoordinate Center;
    /// See `QuantizeDirection`.
    ChunkCoordinate Forward;

    bool IsCoordinateWanted(ChunkCoordinate coordinate) const;
    ChunkLod GetDesiredLod(ChunkCoordinate coordinate) const;
    /// Nearest first; of equally near ones, those ahead first. Covers the centre's neighbours even when unwanted.
    std::vector<ChunkCoordinate> ByPriority() const;
};

}  // namespace quarne::terrain
