#pragma once

#include "engine/scene/component.hpp"
#include "terrain/streaming/chunk_jobs.hpp"
#include "terrain/streaming/chunk_seams.hpp"
#include "terrain/streaming/tile_pool.hpp"

#include <deque>

namespace quarne::content {
struct GeoPackage;
}

namespace quarne::terrain {

class FarTerrainRing;
struct TerrainGenerationProfile;

/// The world that a `ClientTerrainStreamer` is to show.
struct StreamedWorld {
    engine::Handle<engine::SceneObject> FollowTarget;
    /// Of the chunks. Empty means the streamer's own object.
    engine::Handle<engine::SceneObject> Parent;
    std::shared_ptr<const content::GeoPackage> Package;
    engine::Asset<content::SurfacePresentationRegistry> SurfaceRegistry;
    engine::Asset<engine::Material> Material;
    ProceduralTerrainProfile GenerationProfile;
    std::int32_t GenerationSeed = 0;
    int HeightmapResolution = 129;
    int AlphamapResolution = 64;
    int RowsPerFrame = 8;
    /// When given, it replaces the streamer's settings and the five fields above.
    engine::Asset<TerrainGenerationProfile> TerrainProfile;
};

/// Keeps a square of terrain chunks around a target. Heights and surfaces are made in the background; a frame only
/// hands finished ones to a pooled tile, so a chunk appears whole or not at all.
class ClientTerrainStreamer final : public engine::Component {
public:
    using Settings = TerrainStreamingSettings;

    /// Leaves existing chunks alone. Raises `InvalidArgument` without package or registry, and `InvalidOperation` when
    /// the registry gives no layers.
    void Configure(StreamedWorld world);
    bool IsConfigured() const { return configured; }

    /// Ends, raising `InitialAreaReady` or `Failed`, when the centre chunk stands or nothing is left to try.
    engine::Routine BuildInitialArea(engine::Vec3 worldPosition);
    /// Drops all chunks and jobs, and the configuration.
    void ResetStreaming(bool destroyHostObject);
    /// Call after changing `StreamingSettings`.
    void RefreshDetailLevels();

    /// In metres: from the chunk at that point, or else the installed map, or else the generator.
    std::optional<float> TrySampleHeight(engine::Vec3 worldPosition) const;
    /// Whether the point can be stood on.
    bool IsChunkReadyAt(engine::Vec3 worldPosition) const;

    /// Counts the borders at which two chunks disagree. This also runs, silently, after each new chunk.
    int ValidateVisibleSeams(bool logResults);
    void ValidateVisibleSeamsFromContextMenu() { ValidateVisibleSeams(true); }
    int LastSeamMismatchCount() const { return seams.MismatchCount; }
    float MaxSeamErrorMeters() const { return seams.MaxErrorMeters; }

    engine::TerrainTile* CenterTerrain() const { return centerTerrain.Get(); }
    /// `NoChunk` before the first centre.
    ChunkCoordinate CurrentCenterCoordinate() const { return currentCenter; }
    int ActiveChunkCount() const { return static_cast<int>(active.size()); }
    int PendingChunkCount() const { return static_cast<int>(pending.size()); }
    int RunningHeightJobCount() const { return heightJobs.Count(); }
    int CountActiveChunks(ChunkLod lod) const;
    int HighDetailChunkCount() const { return CountActiveChunks(ChunkLod::High); }
    int MediumDetailChunkCount() const { return CountActiveChunks(ChunkLod::Medium); }
    int LowDetailChunkCount() const { return CountActiveChunks(ChunkLod::Low); }

    Settings& StreamingSettings() { return settings; }
    const Settings& StreamingSettings() const { return settings; }
    std::int32_t GenerationSeed() const { return bound.GenerationSeed; }
    /// Empty before the first configuration.
    std::optional<TerrainGenerationSnapshot> GenerationSnapshot() const;
    std::int32_t GetTerrainGroupingId() const;

    base::Signal<engine::TerrainTile&> InitialAreaReady;
    base::Signal<std::string> Failed;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void AdoptSettings();
    void ConfigureFarTerrainRing();
    void DestroyFarTerrainRing();
    void FitFog();
    void StopWork();

    void RecycleDistantChunks();
    void RebuildPendingArea();

    bool HasWork() const { return !pending.empty() || heightJobs.Count() > 0; }
    void EnsureWorker();
    engine::Routine ProcessQueue();
    void StartHeightJobs();
    void Finish(ChunkJob job);
    void ApplyChunk(ChunkCoordinate coordinate, engine::Asset<engine::HeightField> heights,
                    engine::Asset<engine::AlphaMap> surfaces);
    void JoinNeighbors(ChunkCoordinate coordinate);

    StreamingArea Area() const { return {settings, currentCenter, prefetchDirection}; }
    engine::SceneObject& ChunkParent() const;
    engine::TerrainTile* TileOf(ChunkCoordinate coordinate) const;
    engine::TerrainTile* ShownTileAt(engine::Vec3 worldPosition) const;

    Settings settings;
    StreamedWorld bound;
    std::shared_ptr<const ChunkSource> source;
    bool configured = false;
    /// Changes whenever running work is given up. Wraps.
    std::uint32_t generationVersion = 0;

    ChunkCoordinate currentCenter = NoChunk;
    ChunkCoordinate prefetchDirection;
    engine::Vec3 lastTargetPosition{0};
    double nextMovementCheck = 0;

    std::deque<ChunkCoordinate> pending;
    ChunkJobs heightJobs;
    engine::RoutineHandle worker;

    ActiveChunks active;
    TilePool pool;
    ChunkSeams::Report seams;
    engine::Handle<engine::TerrainTile> centerTerrain;
    engine::Handle<FarTerrainRing> farTerrainRing;
};

}  // namespace quarne::terrain
