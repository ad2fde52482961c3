/*
 * Measures frame times on a landscape seen from its road, first with bare terrain and then with
 * trees and people added to the same scene. Both scenes are run with the same camera path, so
 * their figures can be compared. Memory is read after the fullest scene, and the screenshots come
 * last because they change the quality level.
 */
#include "engine/render/camera.hpp"
#include "engine/render/quality.hpp"
#include "support/figures.hpp"
#include "support/sample_landscape.hpp"
#include "support/screenshots.hpp"

using namespace quarne;
using namespace quarne::engine;
using namespace quarne::bench::sample_landscape;

namespace {

constexpr int Frames = 180;

void LookAlongRoad(Camera& camera, float metresNorth, float yaw) {
    const float z = Middle.y + metresNorth;
    camera.Object().SetPose(OnGround({RoadX(z), z}) + Up * 2.4f, EulerRotation({7, yaw, 0}));
}

/// Runs towards the middle, looking left and right.
void ReportSpeed(tests::TestEngine& engine, Camera& camera, std::string_view scene) {
    // Takes up the first pose and steps three frames untimed, so that the jump to the start is not
    // counted.
    LookAlongRoad(camera, -25, 0);
    engine.StepFrames(3);
    std::vector<double> frames;
    for (int frame = 0; frame < Frames; ++frame) {
        const float progress = static_cast<float>(frame) / Frames;
        // The run leads from 25 south of the middle to about 5 south. The yaw swings to 50 at
        // frame 45 and to -50 at frame 135. The pose is set outside the timed part.
        LookAlongRoad(camera, 20 * progress - 25, 50 * std::sin(2 * Pi * progress));
        frames.push_back(bench::MillisecondsOf([&] { engine.StepFrame(); }));
    }
    const double median = bench::Percentile(frames, 0.5);
    bench::ReportAtLeast(base::Format("{0}, 1280x720 on Low", scene), 1000 / median, 40, "frames/s");
    // Percentile 1 is the slowest frame. With a median of 20 ms, a single frame of 50 ms gives 2.5
    // and misses the limit of 2.
    bench::ReportAtMost(base::Format("{0}, slowest frame", scene), bench::Percentile(frames, 1) / median, 2, "medians");
}

void SaveScreenshots(tests::TestEngine& engine, Camera& camera) {
    for (const int level : {Quality::Low, Quality::High}) {
        auto& quality = engine.Service<Quality>();
        quality.SetLevel(level);
        LookAlongRoad(camera, -5, 5);
        tests::SaveScreenshot(tests::CaptureFrame(engine), base::Format("landscape-road-{0}", quality.LevelName()));
        camera.Object().SetPose(OnGround(Middle + Vec2(120, -60)) + Up * 14.0f, EulerRotation({-6, -45, 0}));
        tests::SaveScreenshot(tests::CaptureFrame(engine), base::Format("landscape-hill-{0}", quality.LevelName()));
    }
}

}  // namespace

int main() {
    tests::TestEngine engine;
    tests::EnableGraphics(engine);
    auto& camera = engine.Create("Camera").Add<Camera>();
    camera.FieldOfView = 70;

    AddTiles(engine);
    ReportSpeed(engine, camera, "25 terrain tiles");
    AddWoods(engine, 4000);
    AddCrowd(engine, 100);
    ReportSpeed(engine, camera, "25 tiles, 4000 trees, 100 people");
    bench::ReportAtMost("25 tiles, 4000 trees, 100 people, resident", bench::ResidentMebibytes(), 400, "MiB");
    SaveScreenshots(engine, camera);
}
