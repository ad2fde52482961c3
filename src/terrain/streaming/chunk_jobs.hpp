#pragma once

#include "content/surfaces/surface_presentation_registry.hpp"
#include "engine/scene/task.hpp"
#include "terrain/generation/terrain_generation_snapshot.hpp"
#include "terrain/streaming/streaming_area.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace quarne::content {
class NativeInstalledMap;
}

namespace quarne::engine {
class AlphaMap;
class HeightField;
}  // namespace quarne::engine

namespace quarne::terrain {

/// What the chunks of one world are made from. It never changes, so that all jobs share it.
struct ChunkSource {
    const content::NativeInstalledMap& Map;
    /// A bounded grid takes its heights from the map, any other from the generator.
    ChunkGrid Grid;
    TerrainGenerationSnapshot Snapshot;
    content::TerrainLayerList Layers;
};

/// One chunk being made in the background. Dropping it cancels the work.
struct ChunkJob {
    ChunkCoordinate Coordinate;
    engine::Task<engine::Asset<engine::HeightField>> Heights;
    engine::Task<engine::Asset<engine::AlphaMap>> Surfaces;
};

/// The running jobs of a streamer.
class ChunkJobs {
public:
    int Count() const { return static_cast<int>(jobs.size()); }
    bool Contains(ChunkCoordinate coordinate) const;

    void Start(engine::TaskPool& pool, const std::shared_ptr<const ChunkSource>& source,
               const TerrainStreamingSettings& settings, ChunkCoordinate coordinate);
    /// Of the jobs that have ended, in whatever way, the one nearest to `center`.
    std::optional<ChunkJob> TryTakeCompleted(ChunkCoordinate center);

    void CancelUnwanted(const StreamingArea& area);
    void CancelAll() { jobs.clear(); }

private:
    std::vector<ChunkJob> jobs;
};

}  // namespace quarne::terrain
