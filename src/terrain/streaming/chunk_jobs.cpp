/*
 * Turns a wanted chunk coordinate into two background tasks, one for heights and one for surfaces,
 * and gives the pair back once both have ended. The tasks share one source, which they keep alive
 * themselves, so a new configuration can replace it while they run. A pair is handed over without
 * a look at its results, so a failure shows itself where the caller takes the values. Erasing a
 * job from the list is how work is cancelled here.
 */
#include "terrain/streaming/chunk_jobs.hpp"

#include "content/map/native_installed_map.hpp"
#include "engine/landscape/alpha_map.hpp"
#include "terrain/generation/procedural_terrain_generator.hpp"
#include "terrain/surfaces/terrain_surface_palette.hpp"

#include <algorithm>

namespace quarne::terrain {
namespace {

engine::Asset<engine::HeightField> MakeHeights(const ChunkSource& source, engine::Vec3 origin, int resolution,
                                               const std::stop_token& stop) {
    const float size = source.Grid.ChunkSize;
    auto heights = source.Grid.IsBounded
                       ? source.Map.SampleNormalizedHeights(resolution, origin.x, origin.z, size, size)
                       : ProceduralTerrainGenerator::GenerateChunkData(source.Snapshot, resolution, origin.x, origin.z,
                                                                       size, stop);
    // The map sampler gets no stop token, so this is where a cancelled job on a bounded grid gives
    // up.
    engine::ThrowIfCancelled(stop);
    return std::make_shared<engine::HeightField>(resolution, std::move(heights), source.Grid.ChunkExtent());
}

/// Only the installed map knows surfaces, so without one this fails and no chunk appears.
engine::Asset<engine::AlphaMap> MakeSurfaces(const ChunkSource& source, engine::Vec3 origin, int resolution,
                                             const std::stop_token& stop) {
    const float size = source.Grid.ChunkSize;
    const auto classes = source.Map.SampleTerrainClasses(resolution, origin.x, origin.z, size, size);
    engine::ThrowIfCancelled(stop);
    return TerrainSurfacePalette::Paint(TerrainSurfacePalette::Build(classes, source.Layers), resolution, classes);
}

}  // namespace

bool ChunkJobs::Contains(ChunkCoordinate coordinate) const {
    return std::ranges::find(jobs, coordinate, &ChunkJob::Coordinate) != jobs.end();
}

void ChunkJobs::Start(engine::TaskPool& pool, const std::shared_ptr<const ChunkSource>& source,
                      const TerrainStreamingSettings& settings, ChunkCoordinate coordinate) {
    const auto run = [&, origin = source->Grid.ChunkWorldOrigin(coordinate)](auto make, int resolution) {
        // Copies the shared pointer, origin and resolution, because the task can outlive this call
        // and its references.
        return pool.Run([=](const std::stop_token& stop) { return make(*source, origin, resolution, stop); });
    };
    jobs.push_back({.Coordinate = coordinate,
                    .Heights = run(MakeHeights, settings.heightmapResolution),
                    .Surfaces = run(MakeSurfaces, settings.alphamapResolution)});
}

std::optional<ChunkJob> ChunkJobs::TryTakeCompleted(ChunkCoordinate center) {
    const auto distanceOf = [&](auto job) { return SquaredDistance(center, job->Coordinate); };
    auto nearest = jobs.end();
    for (auto job = jobs.begin(); job != jobs.end(); ++job) {
        const bool completed = job->Heights.IsDone() && job->Surfaces.IsDone();
        // The comparison is strict, so of two equally near jobs the one started earlier wins.
        if (completed && (nearest == jobs.end() || distanceOf(job) < distanceOf(nearest)))
            nearest = job;
    }
    if (nearest == jobs.end())
        return std::nullopt;
    // The tasks must be moved out first, since erasing the entry would destroy them along with
    // their results.
    auto taken = std::move(*nearest);
    jobs.erase(nearest);
    return taken;
}

void ChunkJobs::CancelUnwanted(const StreamingArea& area) {
    std::erase_if(jobs, [&](const ChunkJob& job) { return !area.IsCoordinateWanted(job.Coordinate); });
}

}  // namespace quarne::terrain
