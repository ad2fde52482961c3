#pragma once

#include "engine/scene/scene.hpp"
#include "support/log_capture.hpp"
#include "support/temporary_folder.hpp"

namespace quarne::tests {

struct TestEngineSurroundings {
    TemporaryFolder Data;
    LogCapture Log;
};

/// An engine without a window, in the scene "GameScene", with the built assets and an empty data folder.
class TestEngine : public TestEngineSurroundings, public engine::Engine {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Folders that the options leave empty get those defaults.
    explicit TestEngine(engine::EngineOptions wanted = {});

    engine::SceneObject& Create(std::string name = "Object") { return GetScene().Create(std::move(name)); }

    void StepFrame(double seconds = FrameSeconds);
    void StepFrames(int count, double seconds = FrameSeconds);
    void StepFor(double seconds);

    /// Steps until the condition holds, letting background tasks finish between frames, so that the outcome does not
    /// depend on the machine's speed. False when `maxSeconds` of stepped time were not enough.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 60);

    /// The same for conditions that depend on sockets: the stepped clock never runs ahead of the real one.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxRealSeconds = 60);

private:
    double clock = 0;
};

}  // namespace quarne::tests
