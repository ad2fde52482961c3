#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/task.hpp"
#include "terrain/generation/terrain_generation_snapshot.hpp"
#include "terrain/streaming/chunk_grid.hpp"
#include "terrain/streaming/streaming_settings.hpp"

#include <deque>
#include <optional>
#include <vector>

namespace quarne::engine {
struct Material;
struct TerrainLayer;
}  // namespace quarne::engine

namespace quarne::terrain {

/// The world that a `FarTerrainRing` is to surround.
struct FarWorld {
    engine::Handle<engine::SceneObject> FollowTarget;
    /// Of the regions. Empty means the ring's own object.
    engine::Handle<engine::SceneObject> Parent;
    TerrainGenerationSnapshot Snapshot;
    /// The first covers the whole ring.
    std::vector<engine::Asset<engine::TerrainLayer>> Layers;
    engine::Asset<engine::Material> Material;
    ChunkGrid Grid;
    /// Of the streamed square, which the ring leaves open.
    int NearRadiusChunks = 2;
};

/// Fills the horizon of a generated world with eight coarse regions that nothing collides with. A new ring is built
/// out of sight and replaces the old one whole.
class FarTerrainRing final : public engine::Component {
public:
    using Settings = FarTerrainSettings;

    void Configure(FarWorld farWorld);
    Settings& RingSettings() { return settings; }
    void NormalizeSettings();
    /// Call after changing `RingSettings`.
    void RefreshSettings();
    /// Without `force`, a ring that is shown or being built around the target's chunk will do.
    void RequestRebuild(bool force);

    int DisplayedRegionCount() const { return static_cast<int>(displayed.size()); }
    bool IsBuilding() const { return build.has_value(); }
    std::int32_t GetTerrainGroupingId() const;

    static int NormalizeResolution(int requested);

private:
    using Objects = std::vector<engine::Handle<engine::SceneObject>>;

    struct Region {
        int Index = 0;
        /// Along X and Z.
        engine::Rect Area;
    };

    struct RegionJob {
        Region Place;
        int Resolution = 0;
        engine::Task<std::vector<float>> Heights;
    };

    struct RingBuild {
        ChunkCoordinate Center;
        std::deque<Region> Pending;
        std::vector<RegionJob> Running;
        /// Inactive until the swap.
        Objects Finished;
        bool Failed;
    };

    void OnFirstFrame() override { RequestRebuild(true); }
    void OnEnable() override { RequestRebuild(true); }
    void OnDisable() override { CancelBuild(); }
    void OnDestroy() override;
    void OnUpdate() override;

    ChunkCoordinate TargetChunk() const;
    std::deque<Region> RegionsAround(ChunkCoordinate center) const;
    void AdvanceBuild();
    void StartJobs();
    void Finish(RegionJob job);
    engine::SceneObject& CreateRegionObject(const Region& region, int resolution, std::vector<float> heights) const;
    void SwapIn();
    void CancelBuild();
    void ShowDisplayed(bool shown) const;

    Settings settings;
    std::optional<FarWorld> world;
    std::optional<RingBuild> build;
    Objects displayed;
    ChunkCoordinate displayedCenter = NoChunk;
    /// Counts builds. Wraps.
    std::uint32_t generation = 0;
};

}  // namespace quarne::terrain
