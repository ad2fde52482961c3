/*
 * Measures moving entities from three sides: the processor time and smoothness of a frame with a
 * replicated crowd, the time to draw a hundred characters, and the cost of a character's ground
 * test and move. Each part builds its own engine, so nothing carries over between them. The crowd
 * runs through a real session against a sandbox in this process, while the other two parts need no
 * server. For that reason the crowd's frames are timed by thread and the others by elapsed time.
 */
#include "engine/landscape/height_field.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/render/camera.hpp"
#include "player/components.hpp"
#include "player/replication/replicated_entity_view.hpp"
#include "player/replication/replicated_world_presenter.hpp"
#include "player/view_fixture.hpp"
#include "session/signed_in_client.hpp"
#include "support/figures.hpp"
#include "support/screenshots.hpp"

#include <chrono>
#include <ctime>
#include <thread>

using namespace quarne;
using engine::Vec3;

namespace {

constexpr std::string_view RemotePlayer = "Quarne/Player/RemotePlayer";

/// The processor time of the calling thread, which leaves out the turns that the sandbox's threads take.
double ThreadMilliseconds() {
    // Time spent asleep does not count either. A reading of 1 s and 500,000,000 ns becomes 1500
    // ms.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Counts the frames in which a view moves against the way that it faces. The sandbox's crowd only walks forwards.
class BackwardJumps {
public:
    // The views are looked up once, here. One that appears later is not watched, so this has to be
    // built after the whole crowd has arrived.
    explicit BackwardJumps(const engine::Scene& scene) {
        for (auto* view : scene.FindAll<player::ReplicatedEntityView>())
            watched.emplace_back(view->Object(), view->Object().Position());
    }

    void Observe() {
        constexpr float Noticeable = 0.02f;
        for (auto& [object, last] : watched) {
            // The exchange hands back the previous position and stores the current one, so each
            // call compares neighbouring frames.
            const Vec3 step = object->Position() - std::exchange(last, object->Position());
            // The dot product is the part of the step along the facing direction. A step of 0.03
            // backwards gives -0.03 and counts, one of 0.01 is below the threshold, and a sidestep
            // gives 0. Two views that jump in the same frame add two.
            Count += glm::dot(step, object->Rotation() * engine::Forward) < -Noticeable ? 1 : 0;
        }
    }

    int Count = 0;

private:
    std::vector<std::pair<engine::Handle<engine::SceneObject>, Vec3>> watched;
};

/// The real session against the sandbox, in real time. Without a window every entity counts as seen, also behind the
/// camera.
void MeasureCrowd() {
    constexpr std::size_t Crowd = 1000;
    constexpr int Frames = 900;
    tests::SignedInClient client(tests::StartSandbox({.Crowd = Crowd}));
    auto& game = client.Engine;
    player::RegisterComponents(game.Service<engine::ComponentRegistry>());
    auto& presenter = player::ReplicatedWorldPresenter::CreatePresenter(game);
    presenter.Configure(client.Replication,
                        game.Service<engine::Assets>().Require<engine::ObjectTemplate>(RemotePlayer));
    const auto own = client.LocalPlayer->TryGetEntity(client.LocalPlayer->ActiveEntityId());
    game.Create("Camera").Add<engine::Camera>().Object().SetPosition(own->Position);
    // Everyone has to be in view before the faults begin, so that the crowd does not have to
    // arrive over the poor link.
    client.Await([&] { return presenter.ViewCount() == Crowd; });
    client.Server->SetFaults({.Loss = 0.05, .Delay = std::chrono::milliseconds(50)});
    // Two seconds of engine time pass under the new delay before the watching starts, so that the
    // change itself is not taken for a jump. The end time is worked out once, when the lambda is
    // made.
    client.Await([&, settled = game.Time().Now + 2] { return game.Time().Now > settled; });

    BackwardJumps jumps(game.GetScene());
    std::vector<double> samples(Frames);
    auto nextFrame = std::chrono::steady_clock::now();
    for (auto& milliseconds : samples) {
        // The deadline moves on by a fixed step and not from the moment of waking, so a late frame
        // shortens the next sleep and the pace holds. 900 frames take about 15 s.
        std::this_thread::sleep_until(nextFrame += std::chrono::microseconds(16'667));
        const double before = ThreadMilliseconds();
        game.StepFrame();
        milliseconds = ThreadMilliseconds() - before;
        jumps.Observe();
    }
    bench::ReportAtMost("entities: frame with 1,000 moving, median", bench::Percentile(samples, 0.5), 4, "ms");
    bench::ReportAtMost("entities: frame with 1,000 moving, 99th percentile", bench::Percentile(samples, 0.99), 4,
                        "ms");
    bench::ReportAtMost("entities: jumps backwards at 100 ms and 5 % loss", jumps.Count, 0, "");
}

void MeasureDrawing() {
    tests::ViewEngine game;
    tests::EnableGraphics(game);
    game.Spawn("Quarne/Cameras/MainCamera").SetPosition({0, 2, 0});
    // Rows stand 6 to 51 ahead and widen with distance, so they fill a wedge in front of the
    // camera: x runs from -4.5 to 4.5 in the first and from -38.25 to 38.25 in the last. The
    // counters are floats because column / 6 must not be an integer division.
    for (float row = 0; row < 10; ++row) {
        for (float column = 0; column < 10; ++column)
            game.Spawn(RemotePlayer).SetPosition(Vec3(column / 6 - 0.75f, 0, 1) * (6 + 5 * row));
    }
    std::vector<double> samples(60);
    for (auto& milliseconds : samples)
        milliseconds = bench::MillisecondsOf([&] { tests::CaptureFrame(game); });
    bench::ReportAtMost("entities: draw 100 characters at 1280 x 720 on Low", bench::Percentile(samples, 0.5), 25,
                        "ms");
}

void MeasureCharacterController() {
    constexpr int Resolution = 513;
    constexpr int Moves = 2000;
    std::vector<float> heights;
    // The heights run from 0.46 to 0.54, row by row with x fastest. With a vertical size of 100
    // the ground lies between 46 and 54, below the character's start at 60.
    for (float z = 0; z < Resolution; ++z) {
        for (float x = 0; x < Resolution; ++x)
            heights.push_back(0.5f + 0.02f * std::sin(x / 9) + 0.02f * std::cos(z / 13));
    }
    tests::TestEngine game;
    game.Create().Add<engine::TerrainCollider>().SetHeights(
        std::make_shared<engine::HeightField>(Resolution, heights, Vec3(256, 100, 256)));
    auto& character = game.Create().Add<engine::CharacterController>();
    character.Object().SetPosition({10, 60, 10});
    // Drops the character onto the ground before anything is counted, so the landing is not part
    // of the figures.
    character.Move(engine::Down * 60.0f);

    // Wrapped in a std::function before the counter is read, so that an allocation made by the
    // wrapping is not blamed on the walk.
    const std::function<void()> walk = [&] {
        for (int move = 0; move < Moves; ++move) {
            game.Service<engine::Physics>().CheckSphere(character.Object().Position(), 0.5f,
                                                        {.Ignored = &character.Object()});
            // Each move goes 0.1 across the ground and presses down a little. 2000 of them lead
            // from (10, 10) to (170, 130), still on the terrain of 256 by 256.
            character.Move({0.08f, -0.03f, 0.06f});
        }
    };
    const auto allocationsBefore = bench::AllocationCount();
    const double milliseconds = bench::MillisecondsOf(walk);
    const auto allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    bench::ReportAtMost("physics: ground test and move of a character", milliseconds / Moves, 0.1, "ms");
    bench::ReportAtMost("physics: allocations while walking", allocations, 0, "");
}

}  // namespace

int main() {
    MeasureCrowd();
    MeasureDrawing();
    MeasureCharacterController();
}
