/*
 * Drives an engine on a clock that moves only when a test steps it. After the constructor's first
 * step at time 0, all stepping goes through StepFrame. StepUntil also waits for background tasks,
 * and RunUntil for real time to pass.
 */
#include "support/test_engine.hpp"

#include "base/clock.hpp"
#include "base/rounding.hpp"
#include "engine/assets/component_registry.hpp"
#include "engine/components.hpp"
#include "engine/scene/task.hpp"

#include <thread>

namespace quarne::tests {
namespace {

engine::EngineOptions WithDefaults(engine::EngineOptions options, const base::Path& dataFolder) {
    if (options.DataFolder.empty())
        options.DataFolder = dataFolder;
    if (options.AssetFolder.empty())
        options.AssetFolder = base::InstallFolder() / "share/quarne/assets";
    return options;
}

}  // namespace

// Data and Log sit in a base class listed before Engine, so the folder exists and logging is
// captured while the engine is built.
TestEngine::TestEngine(engine::EngineOptions wanted) : Engine(WithDefaults(std::move(wanted), Data.Path())) {
    engine::RegisterComponents(Service<engine::ComponentRegistry>());
    Start({}, "GameScene");
    Step(clock);
}

void TestEngine::StepFrame(double seconds) {
    clock += seconds;
    Step(clock);
}

void TestEngine::StepFrames(int count, double seconds) {
    for (int frame = 0; frame < count; ++frame)
        StepFrame(seconds);
}

void TestEngine::StepFor(double seconds) {
    StepFrames(base::RoundHalfToEven(seconds / FrameSeconds));
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the deadline, so it may hold without a single step, or only
    // after the last one.
    for (const double deadline = clock + maxSeconds; !condition(); StepFrame()) {
        if (clock >= deadline)
            return false;
        Tasks().WaitUntilIdle();
    }
    return true;
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, double maxRealSeconds) {
    constexpr std::chrono::duration<double> Pause(0.002);
    for (const double deadline = base::MonotonicSeconds() + maxRealSeconds; !condition(); StepFrame(Pause.count())) {
        if (base::MonotonicSeconds() >= deadline)
            return false;
        // The sleep lasts at least the 2 ms by which the next step moves the clock.
        std::this_thread::sleep_for(Pause);
    }
    return true;
}

}  // namespace quarne::tests
