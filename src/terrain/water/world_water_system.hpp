#pragma once

#include "engine/scene/component.hpp"
#include "terrain/water/water_definition.hpp"
#include "terrain/water/water_surface_provider.hpp"

#include <deque>
#include <map>

namespace quarne::engine {
struct Material;
}

namespace quarne::terrain {

class WaterChunkRenderer;

/// Keeps a square of water chunks around a target, and says where the water is. Main thread only.
class WorldWaterSystem final : public engine::Component {
public:
    WorldWaterSystem();
    ~WorldWaterSystem() override;

    /// The newest one, while it lives.
    static WorldWaterSystem* Instance(const engine::Engine& engine);
    /// Chunks are aligned to the world's origin.
    static engine::Int2 WorldToChunk(engine::Vec3 position, float chunkSize);

    /// Starts afresh; a disabled definition switches the water off. Without a parent the chunks hang under this object,
    /// without a material one is made, and without a provider there is water everywhere, at the base level.
    /// Raises `InvalidOperation` when the source has no definition.
    void Configure(engine::SceneObject& followTarget, engine::SceneObject* parent,
                   engine::Asset<engine::Material> material, const IWaterDefinitionSource& definitionSource,
                   std::shared_ptr<const IWaterSurfaceProvider> levelProvider);
    void SetSurfaceProvider(std::shared_ptr<const IWaterSurfaceProvider> levelProvider, bool rebuildVisibleChunks);
    void RefreshNow();

    bool IsReady() const { return definition && definition->Enabled; }
    const std::optional<WaterDefinitionSnapshot>& Definition() const { return definition; }
    const IWaterSurfaceProvider* SurfaceProvider() const { return provider.get(); }
    int ActiveChunkCount() const { return static_cast<int>(active.size()); }

    /// The base level at the target.
    float SeaLevel() const;
    /// The level without waves. Over dry ground it is the definition's.
    float SampleBaseLevel(engine::Vec3 position) const;
    /// Finds nothing over dry ground.
    std::optional<WaterSurfaceSample> TrySampleWater(engine::Vec3 position) const;
    /// With waves; negative infinity where there is no water.
    float SampleSurfaceHeight(engine::Vec3 position, double time) const;
    float SampleSurfaceHeight(engine::Vec3 position) const { return SampleSurfaceHeight(position, Time().Now); }
    float GetDepth(engine::Vec3 position) const;
    bool IsUnderwater(engine::Vec3 position, float margin = 0) const;

    base::Signal<WaterDefinitionSnapshot> DefinitionChanged;

private:
    using Chunk = std::unique_ptr<WaterChunkRenderer>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override { ResetChunks(); }

    bool IsCameraSubmerged() const;
    void FollowTarget(const WaterDefinitionSnapshot& water);
    void RebuildActiveSet(const WaterDefinitionSnapshot& water, engine::Int2 middle);
    Chunk AcquireChunk(const WaterDefinitionSnapshot& water);
    void ResetChunks();

    engine::Handle<engine::SceneObject> target;
    engine::Handle<engine::SceneObject> chunkParent;
    engine::Asset<engine::Material> chunkMaterial;
    std::shared_ptr<const IWaterSurfaceProvider> provider;
    /// Empty until configured.
    std::optional<WaterDefinitionSnapshot> definition;

    /// By X and Z.
    std::map<std::pair<int, int>, Chunk> active;
    std::deque<Chunk> pool;
    int createdChunks = 0;
    std::optional<engine::Int2> center;
    double nextCheck = 0;
    base::Subscription beforeDrawing;
};

}  // namespace quarne::terrain
