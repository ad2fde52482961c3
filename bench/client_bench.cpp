// The whole client against the sandbox: how soon a player gets in, how it runs through the sample map among others,
// and whether entering and leaving the world again and again leaves anything behind.

#include "app/client_runtime_composition.hpp"
#include "app/whole_client.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/graphics.hpp"
#include "player/replication/replicated_entity_view.hpp"
#include "sandbox/map_ground.hpp"
#include "support/figures.hpp"
#include "support/screenshots.hpp"
#include "support/user_input.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace quarne;

namespace {

constexpr int Crowd = 100;
/// From the middle of the crowd, which wanders within about 60 m of the spawn point.
constexpr float StartingMetres = 130;
constexpr int RunningFrames = 900;
constexpr int Rounds = 50;
/// Rounds before the first count, in which caches fill.
constexpr int WarmUpRounds = 5;

struct Leftovers {
    double ResidentMebibytes = 0;
    int Threads = 0;
    int FileDescriptors = 0;
    std::size_t GlObjects = 0;
    std::size_t SceneObjects = 0;
};

Leftovers Count(tests::WholeClient& client) {
    return {.ResidentMebibytes = bench::ResidentMebibytes(),
            .Threads = bench::ThreadCount(),
            .FileDescriptors = bench::FileDescriptorCount(),
            .GlObjects = client.Engine.FindService<engine::Graphics>()->Objects().LiveCount(),
            .SceneObjects = client.Engine.GetScene().ObjectCount()};
}

/// A start with nothing to download, up to the sign-in screen.
void ReportLaunch(tests::Servers& servers, const std::filesystem::path& dataFolder) {
    {
        tests::WholeClient first(servers.ClientSettings(), {.DataFolder = dataFolder});
        first.Start();  // Fetches the content.
    }
    tests::WholeClient again(servers.ClientSettings(), {.DataFolder = dataFolder});
    tests::EnableGraphics(again.Engine);
    bench::ReportAtMost("client: launch to the sign-in screen, content current",
                        bench::MillisecondsOf([&] { again.Start(); }), 500, "ms");
}

/// The others whose bodies the main camera's view takes in.
double OthersInView(tests::WholeClient& client) {
    const auto* camera = engine::Camera::Main(client.Engine);
    if (!camera)
        return 0;
    const auto view = camera->ViewFrustum();
    const auto views = client.Engine.GetScene().FindAll<player::ReplicatedEntityView>();
    return static_cast<double>(std::ranges::count_if(views, [&](const player::ReplicatedEntityView* other) {
        return view.Intersects(other->Object().Position() + engine::Up, 1);
    }));
}

/// Steps out of the crowd onto dry ground, facing it, so that it lies ahead.
void StandBeforeTheCrowd(tests::WholeClient& client, ports::IDeveloperToolsPort& developer) {
    const sandbox::MapGround ground(tests::SampleMapFolder());
    const engine::Vec2 middle(tests::SampleSpawnX, tests::SampleSpawnZ);
    for (int way = 0; way < 8; ++way) {
        const float yaw = engine::Pi / 4 * static_cast<float>(way);
        const auto start = middle - engine::Vec2(std::sin(yaw), std::cos(yaw)) * StartingMetres;
        if (ground.HeightAt({std::llround(start.x * 1000), std::llround(start.y * 1000)}) <= 0)
            continue;
        developer.RequestDeveloperTeleport(start.x, 0, start.y, yaw);
        client.Await([&] {
            const auto at = client.Player().Position();
            return glm::distance(engine::Vec2(at.x, at.z), start) < 1;
        });
        client.AwaitStandingFree();
        return;
    }
    throw base::InvalidData("The crowd has water all around it.");
}

/// Runs at the crowd from outside it, as fast as frames go.
void ReportRun(tests::WholeClient& client) {
    auto& developer = *client.Engine.Service<app::ClientRuntimeComposition>().Ports().Developer;
    StandBeforeTheCrowd(client, developer);
    tests::Hold(client.Engine, engine::Key::LeftShift);
    tests::Hold(client.Engine, engine::Key::W);
    client.Engine.StepFrames(30);
    std::vector<double> frames;
    std::vector<double> inView;
    for (int frame = 0; frame < RunningFrames; ++frame) {
        frames.push_back(bench::MillisecondsOf([&] { client.Engine.StepFrame(); }));
        inView.push_back(OthersInView(client));
        if (frame == RunningFrames / 2 && std::getenv("QUARNE_SCREENSHOTS"))
            tests::SaveScreenshot(tests::CaptureFrame(client.Engine), "client-running-among-others");
    }
    for (const auto key : {engine::Key::W, engine::Key::LeftShift})
        tests::Release(client.Engine, key);

    bench::ReportAtLeast("client: others replicated while running", static_cast<double>(developer.Entities().size()),
                         Crowd, "");
    bench::ReportAtLeast("client: others in view while running, median", bench::Percentile(inView, 0.5), Crowd, "");
    const double median = bench::Percentile(frames, 0.5);
    bench::ReportAtLeast("client: running among 100 others, 1280x720 on Low", 1000 / median, 40, "frames/s");
    bench::ReportAtMost("client: running among 100 others, slowest frame", bench::Percentile(frames, 1) / median, 2,
                        "medians");
    bench::ReportAtMost("client: running among 100 others, resident", bench::ResidentMebibytes(), 400, "MiB");
}

/// Counted at the sign-in screen, where nothing of the world should be left: in the world, how much of the terrain
/// is held depends on where the player stands, and each round ends a step further on. What one round leaves behind may
/// be let go of by the next, so every round is counted and the objects gained are those of the worst one.
void ReportRounds(tests::WholeClient& client, const std::string& account) {
    std::vector<Leftovers> counts;
    for (int round = 1; round <= Rounds; ++round) {
        client.LeaveThroughPauseMenu();
        // The world is let go of over a few frames: the scene is loaded again, the assets that only it used are swept,
        // and their GL objects are deleted when the next frame begins.
        client.Engine.StepFrames(10);
        // The test engine keeps every log line; those are the bench's, not the client's.
        client.Engine.Log.Clear();
        if (round >= WarmUpRounds)
            counts.push_back(Count(client));
        if (round == Rounds)
            break;
        client.SubmitSignIn(account);
        client.EnterWorld();
        client.WalkForward(1);
    }
    const auto& before = counts.front();
    const auto mostGained = [&](auto member) {
        double most = 0;
        for (const auto& count : counts)
            most = std::max(most, static_cast<double>(count.*member) - static_cast<double>(before.*member));
        return most;
    };
    const auto rounds = base::Format("client: {0} rounds into the world and out", Rounds - WarmUpRounds);
    bench::ReportAtMost(rounds + ", memory gained", counts.back().ResidentMebibytes - before.ResidentMebibytes, 16,
                        "MiB");
    bench::ReportAtMost(rounds + ", threads gained", mostGained(&Leftovers::Threads), 0, "");
    bench::ReportAtMost(rounds + ", file descriptors gained", mostGained(&Leftovers::FileDescriptors), 0, "");
    bench::ReportAtMost(rounds + ", GL objects gained", mostGained(&Leftovers::GlObjects), 0, "");
    bench::ReportAtMost(rounds + ", scene objects gained", mostGained(&Leftovers::SceneObjects), 0, "");
}

}  // namespace

int main() {
    tests::Servers servers(sandbox::Options{.Crowd = Crowd});
    tests::TemporaryFolder data;
    ReportLaunch(servers, data.Path());

    tests::WholeClient client(servers.ClientSettings(), {.DataFolder = data.Path() / "player"});
    tests::EnableGraphics(client.Engine);
    client.Start();
    client.CreateAccount("runner");
    bench::ReportAtMost("client: entering the world to standing free",
                        bench::MillisecondsOf([&] { client.EnterWorld(); }), 1500, "ms");
    ReportRun(client);
    ReportRounds(client, "runner");
}
