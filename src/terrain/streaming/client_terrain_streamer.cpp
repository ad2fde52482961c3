/*
 * Follows a target and keeps the chunks around it built, shown and joined. Configuration, movement
 * and re-enabling lead to a rebuild of the queue, which wakes a single worker routine. That
 * routine starts background jobs up to a limit, and frame by frame turns a few finished ones into
 * tiles. Configuration has to come first, because it makes the source that supplies grid, snapshot
 * and layers to the rest. Stopping work drops queue, jobs and routine together but leaves the
 * shown chunks standing.
 */
#include "terrain/streaming/client_terrain_streamer.hpp"

#include "base/log.hpp"
#include "content/map/native_installed_map.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/render/atmosphere.hpp"
#include "engine/scene/scene_object.hpp"
#include "terrain/generation/procedural_terrain_generator.hpp"
#include "terrain/generation/terrain_generation_profile.hpp"
#include "terrain/streaming/far_terrain_ring.hpp"
#include "terrain/surfaces/location_layers.hpp"
#include "terrain/surfaces/terrain_material_binding.hpp"

#include <algorithm>

namespace quarne::terrain {
namespace {

constexpr const char* FarRingName = "FarTerrainRing";
constexpr int LayersPerGroup = 4;

// The vertical range is kept at one metre or more, so a flat world, say from 40 m to 40 m, still
// has a usable height scale.
ChunkGrid GridOf(const content::NativeInstalledMap& map, const TerrainGenerationSnapshot& manifest, float chunkSize) {
    if (map.IsMounted())
        return {.Area = {.Size = engine::Vec2(map.WorldEdgeMeters())},
                .ChunkSize = chunkSize,
                .MinHeight = map.MinHeightMeters(),
                .VerticalRange = std::max(1.0f, map.MaxHeightMeters() - map.MinHeightMeters()),
                .IsBounded = true};
    return {.Area = {{manifest.OriginX, manifest.OriginZ}, {manifest.WorldWidth, manifest.WorldNorth}},
            .ChunkSize = chunkSize,
            .MinHeight = manifest.MinHeight,
            .VerticalRange = std::max(1.0f, manifest.MaxHeight - manifest.MinHeight)};
}

void WarnOfManyLayers(const engine::AlphaMap& surfaces) {
    if (surfaces.Layers().size() > LayersPerGroup)
        base::LogWarning("Terrain chunk uses {0} local surface layers. The render pipeline draws terrain layers in "
                         "groups of four; reduce the variety of surfaces per 256 m chunk if this becomes a "
                         "performance hot spot.",
                         surfaces.Layers().size());
}

}  // namespace

void ClientTerrainStreamer::Configure(StreamedWorld world) {
    if (!world.Package)
        throw base::InvalidArgument("sourcePackage");
    if (!world.SurfaceRegistry)
        throw base::InvalidArgument("surfaceRegistry");
    // Runs before anything is changed, so when the layers are missing the exception leaves the
    // former world running.
    auto layers = RequireTerrainLayers(*world.SurfaceRegistry, *world.Package);

    // Jobs of the former world must be gone before the new one is bound, or their chunks would be
    // placed in it.
    StopWork();
    bound = std::move(world);
    // Has to precede the snapshot and the grid, because a terrain profile can replace the
    // generation profile, the seed and the chunk size that they are built from.
    AdoptSettings();
    const auto& map = Service<content::NativeInstalledMap>();
    const TerrainGenerationSnapshot snapshot(bound.Package->Manifest, bound.GenerationProfile, bound.GenerationSeed);
    // A new object takes the place of the old one, which tasks still winding down may be reading.
    source = std::make_shared<ChunkSource>(map, GridOf(map, snapshot, settings.chunkSize), snapshot, std::move(layers));
    ConfigureFarTerrainRing();
    // Follows the ring's configuration, which may have raised the outer radius that is read here.
    FitFog();

    // Starting at the target's present position keeps the first movement check from taking the way
    // from the world origin as a step.
    lastTargetPosition = bound.FollowTarget ? bound.FollowTarget->Position() : engine::Vec3(0);
    prefetchDirection = {};
    configured = true;
    // Before the first centre is known this queues nothing. After a reconfiguration it refills the
    // queue around the old centre.
    RebuildPendingArea();
}

void ClientTerrainStreamer::AdoptSettings() {
    if (const auto& profile = bound.TerrainProfile) {
        settings = profile->CreateStreamingSettingsCopy();
        bound.GenerationProfile = profile->GetGenerationProfile();
        bound.GenerationSeed = profile->ResolveSeed(bound.GenerationSeed);
    } else {
        settings.heightmapResolution = bound.HeightmapResolution;
        settings.alphamapResolution = bound.AlphamapResolution;
        settings.rowsPerFrame = bound.RowsPerFrame;
    }
    settings.NormalizeLodSettings();
    // Chunks are kept at least one ring beyond the visible square: with a visible radius of 3 they
    // go at distance 5 or more. A target that walks to and fro over a chunk border thus doesn't
    // drop and rebuild the same row.
    settings.unloadRadius = std::max(settings.unloadRadius, settings.visibleRadius + 1);
    settings.rowsPerFrame = std::max(1, settings.rowsPerFrame);
}

void ClientTerrainStreamer::ConfigureFarTerrainRing() {
    // The ring's heights come from the generator, while a bounded grid shows the installed map, so
    // the two would not fit together.
    if (source->Grid.IsBounded)
        return DestroyFarTerrainRing();
    if (!farTerrainRing) {
        // A ring placed under this object beforehand is reused with its component. Otherwise a new
        // child is made beside the chunks.
        auto* authored = Object().FindChild(FarRingName);
        farTerrainRing = (authored ? *authored : ChunkParent().AddChild(FarRingName)).GetOrAdd<FarTerrainRing>();
    }
    // Assigned before the ring is configured, since that call normalises these settings against
    // the near radius.
    farTerrainRing->RingSettings() = settings.farTerrain;
    farTerrainRing->Configure({.FollowTarget = bound.FollowTarget,
                               .Parent = ChunkParent(),
                               .Snapshot = source->Snapshot,
                               .Layers = source->Layers.Layers,
                               .Material = bound.Material,
                               .Grid = source->Grid,
                               .NearRadiusChunks = settings.visibleRadius});
}

void ClientTerrainStreamer::DestroyFarTerrainRing() {
    if (farTerrainRing)
        farTerrainRing->Object().Destroy();
}

/// Ends the view where the ground may end, wherever in its chunk the target stands.
void ClientTerrainStreamer::FitFog() {
    // At worst the target stands at the border of its chunk, with just the full rings ahead of it.
    // A radius of 3 and chunks of 256 m then give 768 m.
    int reach = std::max(1, settings.visibleRadius);
    // The ring stays put until the target has moved by the recentring step, so its far side can be
    // that much closer. An outer radius of 12 and a step of 2 count as 10.
    if (const auto* far = farTerrainRing ? &farTerrainRing->RingSettings() : nullptr; far && far->enabled)
        reach = std::max(reach, far->outerRadiusChunks - far->recenterStepChunks);
    Service<engine::Atmosphere>().FogDistance = static_cast<float>(reach) * source->Grid.ChunkSize;
}

engine::Routine ClientTerrainStreamer::BuildInitialArea(engine::Vec3 worldPosition) {
    if (!configured)
        throw base::InvalidOperation("ClientTerrainStreamer is not configured.");
    currentCenter = source->Grid.WorldToChunk(worldPosition);
    RebuildPendingArea();

    // Another component runs this routine, and may outlive the streamer.
    const engine::Handle self(*this);
    // The handle is tested first, because the other conditions read members of the streamer. If
    // the centre chunk fails, the wait lasts until the remaining chunks have been tried as well.
    co_await engine::Until([&] { return !self || active.contains(currentCenter) || !HasWork(); });
    if (!self)
        co_return;

    centerTerrain = TileOf(currentCenter);
    if (centerTerrain)
        InitialAreaReady.Raise(*centerTerrain);
    else
        Failed.Raise(base::Format("Unable to build center terrain chunk {0}.", ToString(currentCenter)));
}

void ClientTerrainStreamer::ResetStreaming(bool destroyHostObject) {
    // Cleared first, so that updates and enabling do nothing from here on. The source is kept, and
    // GenerationSnapshot still answers after a reset.
    configured = false;
    StopWork();
    // Shown tiles are destroyed through the map, and recycled ones by the pool below.
    for (const auto& [coordinate, chunk] : std::exchange(active, {}))
        TilePool::Destroy(chunk.Tile());
    pool.DestroyAll();
    DestroyFarTerrainRing();
    seams = {};
    currentCenter = NoChunk;
    prefetchDirection = {};
    if (destroyHostObject)
        Object().Destroy();
}

void ClientTerrainStreamer::RefreshDetailLevels() {
    if (!configured)
        return;
    settings.NormalizeLodSettings();
    if (farTerrainRing)
        farTerrainRing->RefreshSettings();
    FitFog();
    // Besides queueing missing chunks, this gives the shown ones their new level of detail.
    RebuildPendingArea();
}

void ClientTerrainStreamer::OnEnable() {
    if (!configured)
        return;
    // Disabling has dropped the queue and the jobs, so the rebuild below asks again for whatever
    // is not yet shown.
    ++generationVersion;
    RebuildPendingArea();
}

void ClientTerrainStreamer::OnDisable() {
    StopWork();
}

void ClientTerrainStreamer::OnDestroy() {
    // The host object is already being destroyed, so it must not be destroyed from here.
    ResetStreaming(false);
}

void ClientTerrainStreamer::StopWork() {
    // The version enters the grouping id, so tiles applied from now on get another id than those
    // before.
    ++generationVersion;
    // Leaves an empty handle behind, which lets EnsureWorker start a fresh routine later.
    std::exchange(worker, {}).Stop();
    heightJobs.CancelAll();
    pending.clear();
}

void ClientTerrainStreamer::OnUpdate() {
    if (!configured || !bound.FollowTarget || Time().UnscaledNow < nextMovementCheck)
        return;
    // Unscaled time keeps the checks going at the same pace when game time is slowed or paused.
    nextMovementCheck = Time().UnscaledNow + settings.movementCheckInterval;

    const engine::Vec3 position = bound.FollowTarget->Position();
    // Height is masked out, so climbing or falling alone neither counts as movement nor turns the
    // prefetch direction.
    const engine::Vec3 step = (position - std::exchange(lastTargetPosition, position)) * engine::Vec3(1, 0, 1);
    const engine::Vec3 heading = engine::NormalizeOrZero(step);
    // Compares squares to spare the root. With a dead zone of 0.5, a step of 0.3 by 0.2 gives 0.13
    // against 0.25, and the former direction stays.
    const bool hasMoved = engine::LengthSquared(step) >= settings.directionDeadZone * settings.directionDeadZone;
    const auto direction = hasMoved ? QuantizeDirection({heading.x, heading.z}) : prefetchDirection;
    const auto center = source->Grid.WorldToChunk(position);
    if (center == currentCenter && direction == prefetchDirection)
        return;

    prefetchDirection = direction;
    // While the new centre is still unbuilt, the former tile remains the centre terrain.
    // ApplyChunk replaces it when the chunk arrives.
    if (auto* tile = TileOf(center))
        centerTerrain = tile;
    // The new centre must be stored before recycling, which measures distances from it. A mere
    // change of direction reorders the queue and recycles nothing.
    if (std::exchange(currentCenter, center) != center)
        RecycleDistantChunks();  // First, so that the new area is served from the pool.
    RebuildPendingArea();
}

void ClientTerrainStreamer::RecycleDistantChunks() {
    // The margin is applied again, because the settings can be edited after they were adopted.
    const int limit = std::max(settings.unloadRadius, settings.visibleRadius + 1);
    for (auto entry = active.begin(); entry != active.end();) {
        if (RingDistance(currentCenter, entry->first) <= limit) {
            ++entry;
        } else {
            pool.Recycle(entry->second.Tile());
            // Erasing invalidates the iterator, so the loop goes on from the one returned.
            entry = active.erase(entry);
        }
    }
    // The remaining tiles may still be linked to recycled ones, which will soon stand elsewhere.
    ChunkSeams::RefreshNeighbors(active);
}

// Sorts the wanted coordinates into three cases: a shown chunk gets its level of detail, one with
// a running job is left alone, and the rest are queued in order of priority. The queue is rebuilt
// from nothing, so calling this repeatedly makes no duplicates.
void ClientTerrainStreamer::RebuildPendingArea() {
    pending.clear();
    if (currentCenter == NoChunk)
        return;
    heightJobs.CancelUnwanted(Area());
    // On a bounded grid the setting has no say, and coordinates that miss the area are skipped
    // regardless.
    const bool keepsInside = source->Grid.IsBounded || !settings.allowOutsideManifest;
    for (const auto coordinate : Area().ByPriority()) {
        if (keepsInside && !source->Grid.Intersects(coordinate))
            continue;
        if (const auto shown = active.find(coordinate); shown != active.end())
            shown->second.ApplyPresentationLod(Area().GetDesiredLod(coordinate), settings);
        else if (!heightJobs.Contains(coordinate))
            pending.push_back(coordinate);
    }
    EnsureWorker();
}

void ClientTerrainStreamer::EnsureWorker() {
    // The running check keeps it to one routine. While the component is disabled nothing starts,
    // and OnEnable comes back here through the rebuild.
    if (!worker.IsRunning() && HasWork() && IsActiveAndEnabled())
        worker = StartRoutine(ProcessQueue());
}

engine::Routine ClientTerrainStreamer::ProcessQueue() {
    // Jobs are started before each test, so slots freed in one frame are filled again at once. The
    // routine ends when nothing is queued or running, and a later rebuild has to wake it.
    for (StartHeightJobs(); HasWork(); StartHeightJobs()) {
        co_await engine::NextFrame();
        // Spreads the cost of showing chunks over several frames. Failed jobs use up a turn too.
        for (int taken = 0; taken < std::max(1, settings.maxChunkAppliesPerFrame); ++taken) {
            if (auto job = heightJobs.TryTakeCompleted(currentCenter))
                Finish(std::move(*job));
        }
    }
}

void ClientTerrainStreamer::StartHeightJobs() {
    while (!pending.empty() && heightJobs.Count() < JobLimit(settings.maxConcurrentHeightJobs)) {
        const auto coordinate = pending.front();
        pending.pop_front();
        // The settings may have changed since the queue was built, so a coordinate has to prove
        // itself once more.
        if (Area().IsCoordinateWanted(coordinate))
            heightJobs.Start(GetEngine().Tasks(), source, settings, coordinate);
    }
}

void ClientTerrainStreamer::Finish(ChunkJob job) {
    engine::Asset<engine::HeightField> heights;
    try {
        // Stored on its own so the handler can tell the stages apart. While it is empty, the
        // height task has failed and the message names the chunk; later errors are passed on as
        // they are.
        heights = job.Heights.Take();
        ApplyChunk(job.Coordinate, heights, job.Surfaces.Take());
    } catch (const base::Cancelled&) {
        // Cancelled work was given up on purpose, so it is neither logged nor reported as a
        // failure.
        return;
    } catch (const std::exception& error) {
        const auto message =
            heights ? error.what()
                    : base::Format("Terrain chunk {0} generation failed: {1}", ToString(job.Coordinate), error.what());
        base::LogError(message);
        Failed.Raise(message);
    }
}

void ClientTerrainStreamer::ApplyChunk(ChunkCoordinate coordinate, engine::Asset<engine::HeightField> heights,
                                       engine::Asset<engine::AlphaMap> surfaces) {
    WarnOfManyLayers(*surfaces);
    auto& tile = pool.Acquire(ChunkParent());
    TerrainChunk chunk(coordinate, tile, std::move(heights));
    chunk.ApplyPresentationLod(Area().GetDesiredLod(coordinate), settings);
    tile.Object().SetPosition(source->Grid.ChunkWorldOrigin(coordinate));
    tile.Surfaces = std::move(surfaces);
    tile.GroupingId = GetTerrainGroupingId();
    TerrainMaterialBinding::Apply(tile, bound.Material);
    // Comes after heights, surfaces, position and material are set, so a reused tile is never
    // shown with its former content.
    TilePool::Show(tile);

    // The chunk must be in the map before its neighbours are joined, because the seam functions
    // find it by coordinate.
    active.emplace(coordinate, std::move(chunk));
    if (coordinate == currentCenter)
        centerTerrain = tile;
    JoinNeighbors(coordinate);
}

void ClientTerrainStreamer::JoinNeighbors(ChunkCoordinate coordinate) {
    // Stitching rewrites edge heights, so it precedes the measurement below, which covers the
    // borders of all active chunks.
    if (settings.enableLodSeamStitching)
        ChunkSeams::StitchSeamsAround(active, coordinate);
    ChunkSeams::RefreshNeighborsAround(active, coordinate);
    ValidateVisibleSeams(false);
}

int ClientTerrainStreamer::ValidateVisibleSeams(bool logResults) {
    // Without a source there is no vertical range to measure with, and the last report stands.
    if (source)
        seams = ChunkSeams::Measure(active, source->Grid.VerticalRange, settings.seamWarningMeters);
    if (logResults && seams.MismatchCount > 0)
        base::LogWarning("Terrain seam check found {0} mismatched boundaries. Maximum error: {1:F4} m.",
                         seams.MismatchCount, seams.MaxErrorMeters);
    else if (logResults && settings.logSeamWarnings)
        base::LogInfo("Terrain seam check passed. Maximum error: {0:F4} m.", seams.MaxErrorMeters);
    return seams.MismatchCount;
}

std::optional<float> ClientTerrainStreamer::TrySampleHeight(engine::Vec3 worldPosition) const {
    // The tile's sample is relative to its object, which stands at the chunk's base height.
    if (const auto* tile = ShownTileAt(worldPosition))
        return tile->SampleHeight(worldPosition) + tile->Object().Position().y;
    const auto mapped = Service<content::NativeInstalledMap>().TrySampleHeightMeters(worldPosition.x, worldPosition.z);
    // Past this point the package is dereferenced, and a successful configuration is what
    // guarantees that there is one.
    if (mapped || !configured)
        return mapped;
    return ProceduralTerrainGenerator::SampleWorldHeight(bound.Package->Manifest, bound.GenerationProfile,
                                                         bound.GenerationSeed, worldPosition.x, worldPosition.z);
}

bool ClientTerrainStreamer::IsChunkReadyAt(engine::Vec3 worldPosition) const {
    const auto* tile = ShownTileAt(worldPosition);
    const auto* collider = tile ? tile->Object().Get<engine::TerrainCollider>() : nullptr;
    // A visible tile is not enough: the collider has to be enabled and to hold heights.
    return collider && collider->IsEnabled() && collider->Heights();
}

int ClientTerrainStreamer::CountActiveChunks(ChunkLod lod) const {
    return static_cast<int>(std::ranges::count(active, lod, [](const auto& entry) { return entry.second.Lod(); }));
}

std::optional<TerrainGenerationSnapshot> ClientTerrainStreamer::GenerationSnapshot() const {
    return source ? std::optional(source->Snapshot) : std::nullopt;
}

std::int32_t ClientTerrainStreamer::GetTerrainGroupingId() const {
    constexpr std::uint32_t SeedFactor = 31;
    constexpr std::uint32_t Salt = 16337;
    // Unsigned arithmetic lets large or negative seeds wrap in a defined way. Version 2 and seed
    // 10 give 2 + 310 + 16337 = 16649, and a result of 0 becomes 1.
    const std::uint32_t id = generationVersion + static_cast<std::uint32_t>(bound.GenerationSeed) * SeedFactor + Salt;
    return static_cast<std::int32_t>(std::max(id, 1u));
}

engine::SceneObject& ClientTerrainStreamer::ChunkParent() const {
    return bound.Parent ? *bound.Parent : Object();
}

engine::TerrainTile* ClientTerrainStreamer::TileOf(ChunkCoordinate coordinate) const {
    const auto found = active.find(coordinate);
    return found == active.end() ? nullptr : found->second.Tile();
}

engine::TerrainTile* ClientTerrainStreamer::ShownTileAt(engine::Vec3 worldPosition) const {
    auto* tile = source ? TileOf(source->Grid.WorldToChunk(worldPosition)) : nullptr;
    // A tile hidden along with its parent counts as absent, so height queries then fall back to
    // the map or the generator.
    return tile && tile->Object().IsActiveInHierarchy() ? tile : nullptr;
}

}  // namespace quarne::terrain
