/*
 * Surrounds the near chunks with eight large tiles of generated terrain, and replaces them as a
 * set once the target has moved far enough. A rebuild queues the regions, and later updates start
 * their jobs and turn finished heights into inactive objects. The displayed ring stays in place
 * until the whole new set is ready, and one failed region discards that set. Without a configured
 * world no build begins.
 */
#include "terrain/streaming/far_terrain_ring.hpp"

#include "base/log.hpp"
#include "base/rounding.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/scene/scene_object.hpp"
#include "terrain/generation/procedural_terrain_generator.hpp"
#include "terrain/resolutions.hpp"

#include <algorithm>
#include <array>

namespace quarne::terrain {
namespace {

constexpr int MaxHeightmapResolution = 129;
constexpr float SmallestChunkSize = 64;
constexpr int NarrowestBandChunks = 2;

/// Where each region lies from the centre: the four strips, then the four corners.
constexpr std::array<engine::Int2, 8> RegionDirections{
    {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

void DestroyAll(std::vector<engine::Handle<engine::SceneObject>>& objects) {
    // The list is emptied before the loop. A handle may be empty already, for instance when the
    // parent took its children along.
    for (const auto& object : std::exchange(objects, {})) {
        if (object)
            object->Destroy();
    }
}

engine::Asset<engine::AlphaMap> CoverWith(const engine::Asset<engine::TerrainLayer>& layer) {
    // Index 0 in every cell picks the single layer, so the smallest allowed resolution is enough.
    const base::Bytes firstLayerEverywhere(std::size_t{MinAlphamapResolution} * MinAlphamapResolution);
    return engine::AlphaMap::FromIndices(MinAlphamapResolution, {layer}, firstLayerEverywhere);
}

}  // namespace

void FarTerrainRing::Configure(FarWorld farWorld) {
    // A build begun for the former world must not be swapped into the new one.
    CancelBuild();
    world = std::move(farWorld);
    world->NearRadiusChunks = std::max(1, world->NearRadiusChunks);
    world->Grid.ChunkSize = std::max(SmallestChunkSize, world->Grid.ChunkSize);
    world->Grid.VerticalRange = std::max(1.0f, world->Grid.VerticalRange);
    // Needs the new world in place, because the smallest outer radius depends on its near radius.
    NormalizeSettings();
}

int FarTerrainRing::NormalizeResolution(int requested) {
    return NearestHeightmapResolution(requested, MaxHeightmapResolution);
}

void FarTerrainRing::NormalizeSettings() {
    const int nearRadius = world ? world->NearRadiusChunks : 0;
    // Leaves a band at least two chunks wide: a near radius of 4 raises the outer radius to 6 or
    // more. Without a world the near radius counts as 0.
    settings.outerRadiusChunks = std::max(settings.outerRadiusChunks, nearRadius + NarrowestBandChunks);
    settings.recenterStepChunks = std::max(settings.recenterStepChunks, 1);
    settings.heightmapResolution = NormalizeResolution(settings.heightmapResolution);
}

void FarTerrainRing::RefreshSettings() {
    NormalizeSettings();
    // If the component is disabled, the forced request below returns at once. Forgetting the
    // centre keeps the ring marked as out of date until it can be rebuilt.
    displayedCenter = NoChunk;
    RequestRebuild(true);
}

void FarTerrainRing::RequestRebuild(bool force) {
    if (!world || !IsActiveAndEnabled())
        return;
    if (!settings.enabled) {
        CancelBuild();
        return ShowDisplayed(false);
    }
    const auto center = TargetChunk();
    // The displayed centre changes at the swap, not at the start of a build. Without the second
    // test, updates would restart a running build over and over and it would never finish.
    if (!force && (center == displayedCenter || (build && build->Center == center)))
        return;
    CancelBuild();
    // Gives the new tiles a grouping id different from that of the ring still on display.
    ++generation;
    build = RingBuild{.Center = center, .Pending = RegionsAround(center), .Failed = false};
}

void FarTerrainRing::OnUpdate() {
    // With a step of 2, a target one chunk away from the displayed centre leaves the ring as it
    // is.
    if (world && world->FollowTarget && RingDistance(displayedCenter, TargetChunk()) >= settings.recenterStepChunks)
        RequestRebuild(false);
    if (build)
        AdvanceBuild();
}

void FarTerrainRing::OnDestroy() {
    DestroyAll(displayed);
}

ChunkCoordinate FarTerrainRing::TargetChunk() const {
    return world->FollowTarget ? world->Grid.WorldToChunk(world->FollowTarget->Position()) : ChunkCoordinate();
}

std::deque<FarTerrainRing::Region> FarTerrainRing::RegionsAround(ChunkCoordinate center) const {
    const auto& grid = world->Grid;
    // Distances are taken from the middle of the centre chunk, hence the extra half. A radius of 3
    // with chunks of 256 m reaches 896 m, which is just where the near square ends.
    const auto reach = [&](int radius) { return grid.ChunkSize * (static_cast<float>(radius) + 0.5f); };
    const float inner = reach(world->NearRadiusChunks);
    const float outer = reach(std::max(settings.outerRadiusChunks, world->NearRadiusChunks + NarrowestBandChunks));
    // With the area at 0, chunk (2, -1) of 256 m has its middle at (640, -128).
    const engine::Vec2 middle = grid.Area.Position + (engine::Vec2(center.X, center.Z) + 0.5f) * grid.ChunkSize;

    // Four lines along each axis cut the outer square into nine.
    const std::array cuts{-outer, -inner, inner, outer};
    const auto crossing = [&](engine::Int2 line) { return engine::Vec2(cuts[line.x], cuts[line.y]); };
    std::deque<Region> regions;
    for (const auto& direction : RegionDirections) {
        // Adding 1 turns a direction into the index of its first cut, and adding 2 into that of
        // the next. Direction (0, 1) runs from (-inner, inner) to (inner, outer), a strip along
        // one side. Direction (0, 0) is left out, since the near chunks lie there.
        const engine::Vec2 corner = crossing(direction + 1);
        regions.push_back({static_cast<int>(regions.size()), {middle + corner, crossing(direction + 2) - corner}});
    }
    return regions;
}

void FarTerrainRing::AdvanceBuild() {
    StartJobs();
    auto& running = build->Running;
    for (int taken = 0; taken < std::max(1, settings.maxAppliesPerFrame); ++taken) {
        const auto completed = std::ranges::find_if(running, [](const RegionJob& job) { return job.Heights.IsDone(); });
        if (completed == running.end())
            break;
        Finish(std::move(*completed));
        // Finish has taken the job's content but not its slot, which must go or it would be found
        // again.
        running.erase(completed);
    }
    // The outcome is decided when no region is waiting or running, even if one has failed before.
    if (!build->Pending.empty() || !running.empty())
        return;
    if (build->Failed)
        CancelBuild();
    else
        SwapIn();
}

void FarTerrainRing::StartJobs() {
    while (!build->Pending.empty() && std::ssize(build->Running) < JobLimit(settings.maxConcurrentJobs)) {
        const Region region = build->Pending.front();
        build->Pending.pop_front();
        const auto [corner, size] = region.Area;
        // Stored with the job, so the heights are later read with the resolution they were made
        // for, even if the settings change meanwhile.
        const int resolution = NormalizeResolution(settings.heightmapResolution);
        build->Running.emplace_back(
            region, resolution,
            ProceduralTerrainGenerator::GenerateRegionAsync(GetEngine().Tasks(), world->Snapshot, resolution, corner.x,
                                                            corner.y, size.x, size.y));
    }
}

void FarTerrainRing::Finish(RegionJob job) {
    try {
        build->Finished.emplace_back(CreateRegionObject(job.Place, job.Resolution, job.Heights.Take()));
    } catch (const base::Cancelled&) {
        // A cancelled region leaves a hole just as a failed one does, so the set is discarded too,
        // but without a warning.
        build->Failed = true;
    } catch (const std::exception& error) {
        base::LogWarning("Far terrain region {0} failed: {1}", job.Place.Index, error.what());
        build->Failed = true;
    }
}

engine::SceneObject& FarTerrainRing::CreateRegionObject(const Region& region, int resolution,
                                                        std::vector<float> heights) const {
    const auto [corner, size] = region.Area;
    auto field = std::make_shared<engine::HeightField>(resolution, std::move(heights),
                                                       engine::Vec3(size.x, world->Grid.VerticalRange, size.y));

    auto& object = (world->Parent ? *world->Parent : Object()).AddChild(base::Format("FarTerrain_{0}", region.Index));
    // Stays hidden until the swap, or it would overlap the ring still on display.
    object.SetActive(false);
    object.SetPosition({corner.x, world->Grid.MinHeight, corner.y});
    auto& tile = object.Add<engine::TerrainTile>();
    tile.SetHeights(std::move(field));
    if (!world->Layers.empty())
        tile.Surfaces = CoverWith(world->Layers.front());
    if (world->Material && world->Material->Program)
        tile.MaterialTemplate = world->Material;
    tile.DrawInstanced = true;
    // The regions of one build share this id, because the generation stays the same while it runs.
    tile.GroupingId = GetTerrainGroupingId();
    tile.PixelError = settings.pixelError;
    tile.BaseMapDistance = settings.basemapDistance;
    tile.CastsShadows = false;
    return object;
}

void FarTerrainRing::SwapIn() {
    // Must happen before the list is overwritten, as handles don't own their objects and the old
    // tiles would stay in the scene.
    DestroyAll(displayed);
    displayed = std::move(build->Finished);
    displayedCenter = build->Center;
    build.reset();
    // The ring may have been switched off while the build was running.
    ShowDisplayed(settings.enabled);
}

void FarTerrainRing::CancelBuild() {
    // Finished regions are already objects in the scene, so dropping their handles alone would
    // leave them behind, hidden.
    if (build)
        DestroyAll(build->Finished);
    build.reset();
}

void FarTerrainRing::ShowDisplayed(bool shown) const {
    for (const auto& object : displayed) {
        if (object)
            object->SetActive(shown);
    }
}

std::int32_t FarTerrainRing::GetTerrainGroupingId() const {
    constexpr std::uint32_t Factor = 31;
    constexpr std::uint32_t Salt = 685193;
    const engine::Vec2 origin = world ? world->Grid.Area.Position : engine::Vec2(0);
    const auto whole = [](float meters) { return static_cast<std::uint32_t>(base::RoundHalfToEven(meters)); };
    // Mixes the build count with the rounded origin in unsigned arithmetic that may wrap.
    // Generation 1 at origin (0, 0) gives 961 + 685193 = 686154, and a result of 0 becomes 1.
    const std::uint32_t id = (generation * Factor + whole(origin.x)) * Factor + whole(origin.y) + Salt;
    return static_cast<std::int32_t>(std::max(id, 1u));
}

}  // namespace quarne::terrain
