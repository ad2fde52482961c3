/*
 * Holds the current water definition and provider, answers level and depth questions from them,
 * and keeps a square of chunks around the target. `Configure` must come first: until then the
 * queries report no water or level 0, and no chunk is made. After that, updates call
 * `FollowTarget` at intervals, which rebuilds the square only when the target enters another
 * chunk. Chunks move between the active map and a pool, and the two are emptied together when the
 * set-up changes. Camera murk is a separate path, set each frame just before drawing.
 */
#include "terrain/water/world_water_system.hpp"

#include "base/log.hpp"
#include "base/rounding.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/singleton.hpp"
#include "terrain/water/water_chunk_renderer.hpp"
#include "terrain/water/water_material.hpp"
#include "terrain/water/water_surface_math.hpp"

namespace quarne::terrain {

using engine::Int2;
using engine::Vec3;

WorldWaterSystem::WorldWaterSystem() = default;
WorldWaterSystem::~WorldWaterSystem() = default;

WorldWaterSystem* WorldWaterSystem::Instance(const engine::Engine& engine) {
    return engine::FindSingleton<WorldWaterSystem>(engine);
}

Int2 WorldWaterSystem::WorldToChunk(Vec3 position, float chunkSize) {
    // Rounds down, not towards zero: with chunks of 64, x = -1 gives -1 and x = 1 gives 0.
    // Truncation would put both in chunk 0 and make it twice as wide.
    return {base::Floor(position.x / chunkSize), base::Floor(position.z / chunkSize)};
}

void WorldWaterSystem::Configure(engine::SceneObject& followTarget, engine::SceneObject* parent,
                                 engine::Asset<engine::Material> material,
                                 const IWaterDefinitionSource& definitionSource,
                                 std::shared_ptr<const IWaterSurfaceProvider> levelProvider) {
    const auto wanted = definitionSource.TryGetDefinition();
    // Thrown before a member is touched, so a failed call leaves the earlier water running.
    if (!wanted)
        throw base::InvalidOperation("Water definition source returned no definition.");
    chunkMaterial = material ? std::move(material) : CreateAutomaticWaterMaterial(GetEngine());
    target = followTarget;
    chunkParent = parent;
    provider = std::move(levelProvider);
    definition = wanted;

    // Target, provider and definition are already in place here, because `SeaLevel` below reads
    // all three. The chunks themselves come last, after the listeners have heard of the new
    // definition.
    ResetChunks();
    SetWaterShaderProperties(Service<engine::GlobalShaderProperties>(), *wanted, SeaLevel());
    DefinitionChanged.Raise(*wanted);
    RefreshNow();
}

void WorldWaterSystem::SetSurfaceProvider(std::shared_ptr<const IWaterSurfaceProvider> levelProvider,
                                          bool rebuildVisibleChunks) {
    provider = std::move(levelProvider);
    // Without a rebuild the active chunks are not positioned again. The new provider then serves
    // height queries at once, but among the chunks only those placed later.
    if (rebuildVisibleChunks) {
        ResetChunks();
        RefreshNow();
    }
}

void WorldWaterSystem::RefreshNow() {
    // Forgetting the centre makes `FollowTarget` rebuild even if the target has not left its
    // chunk. Chunks still in range are kept; only the gaps are tried again.
    center.reset();
    if (definition && definition->Enabled && target)
        FollowTarget(*definition);
}

float WorldWaterSystem::SeaLevel() const {
    return SampleBaseLevel(target ? target->Position() : Vec3(0));
}

float WorldWaterSystem::SampleBaseLevel(Vec3 position) const {
    if (!definition)
        return 0;
    const auto sample = provider ? provider->TrySample(position.x, position.z) : std::nullopt;
    return sample && sample->HasWater ? sample->BaseLevel : definition->BaseLevel;
}

std::optional<WaterSurfaceSample> WorldWaterSystem::TrySampleWater(Vec3 position) const {
    if (!IsReady())
        return std::nullopt;
    if (!provider)
        return WaterSurfaceSample::Ocean(SampleBaseLevel(position));
    const auto sample = provider->TrySample(position.x, position.z);
    return sample && sample->HasWater ? sample : std::nullopt;
}

float WorldWaterSystem::SampleSurfaceHeight(Vec3 position, double time) const {
    return definition ? WaterSurfaceMath::SampleHeight(*definition, provider.get(), position, time)
                      : WaterSurfaceMath::NoSurface;
}

float WorldWaterSystem::GetDepth(Vec3 position) const {
    return definition ? WaterSurfaceMath::SampleDepth(*definition, provider.get(), position, Time().Now) : 0;
}

bool WorldWaterSystem::IsUnderwater(Vec3 position, float margin) const {
    // A positive margin asks for more depth: with the surface at 10 and a margin of 0.5, a point
    // at 9.7 does not count and one at 9.4 does. Without water the right side is negative
    // infinity, so the answer is no.
    return position.y < SampleSurfaceHeight(position) - margin;
}

void WorldWaterSystem::OnCreate() {
    auto& instance = Service<engine::SingletonSlot<WorldWaterSystem>>().Instance;
    if (instance)
        base::LogWarning("Multiple WorldWaterSystem instances are active.");
    instance = this;
}

void WorldWaterSystem::OnEnable() {
    // By this phase the camera has made its last move of the frame.
    beforeDrawing = GetEngine().On(engine::FramePhase::Layout).Subscribe([this] {
        SetUnderwaterMurk(Service<engine::GlobalShaderProperties>(), IsCameraSubmerged());
    });
}

void WorldWaterSystem::OnDisable() {
    beforeDrawing.Reset();
    // The murk is a global shader property, so it would stay on after the subscription is gone.
    SetUnderwaterMurk(Service<engine::GlobalShaderProperties>(), false);
}

void WorldWaterSystem::OnUpdate() {
    for (const auto& [coordinate, chunk] : active)
        chunk->TakeDepthMap();
    // Unscaled time keeps the water following the target while game time is slowed or stopped.
    if (definition && definition->Enabled && target && Time().UnscaledNow >= nextCheck)
        FollowTarget(*definition);
}

/// Against the still level, where the mesh lies.
bool WorldWaterSystem::IsCameraSubmerged() const {
    // With no active chunk there is no water mesh to be under, so the camera counts as dry.
    const auto* camera = active.empty() ? nullptr : engine::Camera::Frontmost(GetEngine());
    if (!camera)
        return false;
    const Vec3 eye = camera->Object().Position();
    const auto water = TrySampleWater(eye);
    return water && eye.y < water->BaseLevel;
}

void WorldWaterSystem::FollowTarget(const WaterDefinitionSnapshot& water) {
    nextCheck = Time().UnscaledNow + water.MovementCheckInterval;
    SetWaterShaderProperties(Service<engine::GlobalShaderProperties>(), water, SeaLevel());
    const Int2 middle = WorldToChunk(target->Position(), water.ChunkSize);
    // An empty centre never equals a chunk, so the first call after a reset always rebuilds. The
    // new centre is stored either way.
    if (std::exchange(center, middle) != middle)
        RebuildActiveSet(water, middle);
}

// A radius of 2 covers 5 by 5 coordinates. When the middle moves from (0, 0) to (1, 0), the chunks
// at x = -2 are now 3 away and go to the pool, and the column at x = 3 is tried. The y of the
// coordinate stands for Z.
void WorldWaterSystem::RebuildActiveSet(const WaterDefinitionSnapshot& water, Int2 middle) {
    // First, so that the new chunks are served from the pool.
    const int radius = water.VisibleRadius;
    for (auto entry = active.begin(); entry != active.end();) {
        const Int2 offset = glm::abs(entry->second->Coordinate() - middle);
        if (offset.x <= radius && offset.y <= radius) {
            ++entry;
            continue;
        }
        entry->second->Release();
        pool.push_back(std::move(entry->second));
        entry = active.erase(entry);
    }

    for (int z = middle.y - radius; z <= middle.y + radius; ++z) {
        for (int x = middle.x - radius; x <= middle.x + radius; ++x) {
            if (active.contains({x, z}))
                continue;
            auto chunk = AcquireChunk(water);
            // A chunk that refuses its place goes back to the pool and its coordinate stays out of
            // the map, so the next rebuild tries it again.
            if (chunk->SetPosition({x, z}, water, provider.get()))
                active.emplace(std::pair(x, z), std::move(chunk));
            else
                pool.push_back(std::move(chunk));
        }
    }
}

WorldWaterSystem::Chunk WorldWaterSystem::AcquireChunk(const WaterDefinitionSnapshot& water) {
    if (pool.empty()) {
        auto& parent = chunkParent ? *chunkParent : Object();
        return std::make_unique<WaterChunkRenderer>(parent, chunkMaterial, water, createdChunks++);
    }
    auto oldest = std::move(pool.front());
    pool.pop_front();
    return oldest;
}

void WorldWaterSystem::ResetChunks() {
    // Pooled chunks go too, since they were built with the earlier parent, material and definition
    // and would otherwise be handed out again.
    active.clear();
    pool.clear();
    createdChunks = 0;
    center.reset();
}

}  // namespace quarne::terrain
