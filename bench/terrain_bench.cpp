/*
 * Times the loading of the sample map's terrain, then follows a traveller through it to judge
 * frame times, seams, ground and memory, or photographs fixed views. SampleWorld joins the engine,
 * the package loader and the presenter, and its RunFrame drives both the waiting and the journey.
 * Load comes first, because MoveTo and FinishStreaming go through the presenter's streamer. The
 * two loading times are taken one after the other on the same world, so their sum is the full
 * loading time.
 */
#include "content/geodata/geo_package_loader.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/quality.hpp"
#include "support/figures.hpp"
#include "support/installed_map.hpp"
#include "support/screenshots.hpp"
#include "terrain/presentation/geo_terrain_presenter.hpp"
#include "terrain/streaming/client_terrain_streamer.hpp"
#include "world/native_static_world_presenter.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace quarne;
using namespace quarne::engine;

namespace {

constexpr Vec2 Spawn{tests::SampleSpawnX, tests::SampleSpawnZ};
/// From the spawn point: 10 km along the road, over the mountains and down the river to the coast.
constexpr Vec2 Route[] = {{0, 0}, {1750, 120}, {1750, 2000}, {-1200, 2000}, {-1200, -1080}, {-862, -1080}};
/// Ten times as fast as anyone runs, so that borders are crossed ten times as often.
constexpr float MetersPerFrame = 1;
// Memory is sampled only beyond this distance, so that the filling up at the start does not pass
// for lasting growth.
constexpr float WarmUpMeters = 2000;
/// Trees and houses arrive a few in each frame.
constexpr int FramesForObjects = 300;

/// The sample map's terrain, water and objects around a traveller.
struct SampleWorld {
    SampleWorld() {
        tests::InstallSampleMap(Client);
        tests::InstallSampleSurfaces(Client);
        Traveller.SetPosition({Spawn.x, 0, Spawn.y});
        Loader.Configure("", "world-1", 1);
        Presenter.ConfigureStreamingTarget(Traveller);
        Presenter.Configure(&Loader, nullptr, nullptr, 513, 256);
        // Turns a failure of the presenter into an exception, so the bench stops instead of
        // measuring a world without terrain.
        Presenter.Listen(Presenter.Failed, [](const std::string& message) { throw base::InvalidData(message); });
        Root.Add<world::NativeStaticWorldPresenter>().Configure(Traveller);
    }

    /// Gives the frame's milliseconds. Background work goes on during the frame and a short pause after it.
    double RunFrame() {
        const double milliseconds = bench::MillisecondsOf([&] { Client.StepFrame(); });
        // Outside the measured time, so the figure covers the main thread's frame alone.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return milliseconds;
    }

    terrain::ClientTerrainStreamer& Streamer() const { return *Presenter.TerrainStreamer(); }

    // Runs frames until a package is current. The check of the log ends the wait when loading
    // fails, as otherwise the loop would go on for ever; the first error then becomes the
    // exception.
    void Load() {
        Loader.Reload();
        while (!Presenter.CurrentPackage() && Client.Log.Errors().empty())
            RunFrame();
        if (!Presenter.CurrentPackage())
            throw base::InvalidData(Client.Log.Errors().front());
    }

    // Waits for both counts to reach zero, as a height job may still be running when no chunk is
    // pending.
    void FinishStreaming() {
        while (Streamer().PendingChunkCount() + Streamer().RunningHeightJobCount() > 0)
            RunFrame();
    }

    void MoveTo(Vec2 fromSpawn) {
        Vec3 position(Spawn.x + fromSpawn.x, 0, Spawn.y + fromSpawn.y);
        // Where the streamer has no height to give, the traveller is put at height 0.
        position.y = Streamer().TrySampleHeight(position).value_or(0);
        Traveller.SetPosition(position);
    }

    // Must stay the first member: the references below are initialised from it, in the order of
    // declaration.
    tests::TestEngine Client;
    SceneObject& Traveller = Client.Create("Traveller");
    SceneObject& Root = Client.Create("World");
    content::GeoPackageLoader& Loader = Root.Add<content::GeoPackageLoader>();
    terrain::GeoTerrainPresenter& Presenter = Root.Add<terrain::GeoTerrainPresenter>();
};

// Walks each leg in whole steps and turns once less than a step is left, so a corner is passed
// nearby rather than hit. The first leg is about 1754.1 m long: 1754 steps leave 0.1 m, and the
// next leg starts from there. The distance check also keeps normalize away from a zero vector.
std::vector<Vec2> StepsAlongRoute() {
    std::vector<Vec2> steps{Route[0]};
    for (const auto& corner : Route) {
        while (glm::distance(steps.back(), corner) >= MetersPerFrame)
            steps.push_back(steps.back() + glm::normalize(corner - steps.back()) * MetersPerFrame);
    }
    return steps;
}

/// The median of the second half, in per cent of that of the first.
double GrowthOf(const std::vector<double>& samples) {
    // 100 means no growth. Fewer than two samples leave a half empty, and the result is then NaN.
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    return 100 * bench::Percentile({middle, samples.end()}, 0.5) / bench::Percentile({samples.begin(), middle}, 0.5);
}

void Travel(SampleWorld& world) {
    std::vector<double> frames;
    int mismatches = 0;
    int framesWithoutGround = 0;
    std::vector<double> memory;
    for (const auto& place : StepsAlongRoute()) {
        world.MoveTo(place);
        frames.push_back(world.RunFrame());
        // Keeps the worst frame instead of a sum, which would count a lasting mismatch again in
        // each frame.
        mismatches = std::max(mismatches, world.Streamer().LastSeamMismatchCount());
        // Asked after the frame has run, so the streamer has had one frame to react to the move.
        framesWithoutGround += world.Streamer().IsChunkReadyAt(world.Traveller.Position()) ? 0 : 1;
        if (static_cast<float>(frames.size()) * MetersPerFrame > WarmUpMeters)
            memory.push_back(bench::ResidentMebibytes());
    }
    bench::ReportAtMost("terrain, 10 km: seam mismatches", mismatches, 0, "borders");
    bench::ReportAtMost("terrain, 10 km: no ground underfoot", framesWithoutGround, 0, "frames");
    bench::ReportAtMost("terrain, 10 km: main thread, 99th percentile", bench::Percentile(frames, 0.99), 2, "ms");
    bench::ReportAtMost("terrain, 10 km: main thread, worst", bench::Percentile(frames, 1), 8, "ms");
    bench::ReportAtMost("terrain, 10 km: most memory resident", bench::Percentile(memory, 1), 400, "MiB");
    // Sampling starts after 2 km of 10, so the halves that GrowthOf compares are 4 km each.
    bench::ReportAtMost("terrain, 10 km: memory in km 6-10 against km 2-6", GrowthOf(memory), 110, "%");
}

void SaveScreenshots(SampleWorld& world) {
    const struct {
        std::string_view Name;
        Vec2 FromSpawn;
        Vec3 Angles;
        float Height;
    } views[] = {
        {"spawn", {0, -5}, {3, 0, 0}, 2.4f},
        {"hill", {345, 98}, {6, -85, 0}, 2.4f},
        {"shore", {45, 55}, {4, -55, 0}, 2.4f},
        {"waterline", {45, 55}, {70, -55, 0}, 12},  // Where the foam and the wet sand meet, from above.
        {"road", {25, -2}, {5, 70, 0}, 2.4f},
    };
    tests::EnableGraphics(world.Client);
    auto& camera = world.Traveller.AddChild<Camera>("Camera");
    for (const auto& [name, place, angles, height] : views) {
        // The camera stays off while the new place streams in and is posed only afterwards, when
        // MoveTo has set the height of the ground.
        camera.SetEnabled(false);
        world.MoveTo(place);
        // Stepping comes before the wait: right after a move the streamer may not have queued
        // anything yet, and FinishStreaming would return at once.
        world.Client.StepFor(1);
        world.FinishStreaming();
        for (int frame = 0; frame < FramesForObjects; ++frame)
            world.RunFrame();
        camera.Object().SetPose(world.Traveller.Position() + Up * height, EulerRotation(angles));
        camera.SetEnabled(true);
        // Both pictures of a view share one pose and one loaded world, so they differ by quality
        // level.
        for (const int level : {Quality::Low, Quality::High}) {
            auto& quality = world.Client.Service<Quality>();
            quality.SetLevel(level);
            tests::SaveScreenshot(tests::CaptureFrame(world.Client),
                                  base::Format("terrain-{0}-{1}", name, quality.LevelName()));
        }
    }
}

}  // namespace

/// With QUARNE_SCREENSHOTS set it takes pictures instead of travelling.
int main() {
    SampleWorld world;
    const double centre = bench::MillisecondsOf([&] { world.Load(); });
    const double rest = bench::MillisecondsOf([&] { world.FinishStreaming(); });
    bench::ReportAtMost("terrain: loading until there is ground to stand on", centre, 500, "ms");
    bench::ReportAtMost("terrain: loading all 25 chunks", centre + rest, 1500, "ms");
    if (std::getenv("QUARNE_SCREENSHOTS"))
        SaveScreenshots(world);
    else
        Travel(world);
}
