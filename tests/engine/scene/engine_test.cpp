/*
 * Tests how the engine starts, how its clocks advance and how log entries reach listeners. Startup
 * hooks write into a diary that shows their order. The clock test steps frames of chosen lengths
 * and counts the physics steps in each. The log test writes from two threads and looks at what has
 * arrived after each frame.
 */
#include "engine/scene/engine.hpp"

#include "engine/scene/log_feed.hpp"
#include "engine/scene/scene.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>
#include <thread>

namespace quarne::engine {

TEST(Engine, RunsTheStartupStagesInOrderAndLoadsTheSceneBeforeTheLast) {
    const tests::TemporaryFolder data;
    const tests::LogCapture log;
    Engine engine({.DataFolder = data.Path()});
    std::vector<std::string> diary;
    base::Subscription loading;
    // The hook runs after this call has returned, so it keeps its own copy of the text. It adds
    // the scene's name only once there is a valid scene.
    const auto note = [&](std::string what) {
        return [&, what](Engine& running) {
            const auto& scene = running.GetScene().Current();
            diary.push_back(what + (scene.IsValid() ? " in " + scene.Name : ""));
        };
    };
    // Listed out of order on purpose: the stage decides when a hook runs, and hooks of one stage
    // keep their order in the list.
    const StartupHook hooks[] = {
        {StartupStage::AfterSceneLoad, note("after load")},
        {StartupStage::BeforeSceneLoad, note("before load")},
        {StartupStage::BeforeSceneLoad,
         [&](Engine& running) {
             // The subscription is kept outside the hook, since it must still be alive when the
             // scene loads.
             loading = running.GetScene().Loaded.Subscribe(
                 [&](const SceneInfo& loaded) { diary.push_back("loaded " + loaded.Name); });
         }},
        {StartupStage::AfterCodeLoad, [](Engine&) { throw base::Error("Broken."); }},
        {StartupStage::AfterCodeLoad, note("code")},
        {StartupStage::StaticReset, note("reset")},
    };
    engine.Start(hooks, "GameScene");

    // "code" is there although the hook before it in the same stage threw: an error costs only the
    // hook that raised it.
    EXPECT_THAT(diary,
                testing::ElementsAre("reset", "code", "before load", "loaded GameScene", "after load in GameScene"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Unhandled error in 'AfterCodeLoad': Broken."));
}

TEST(Engine, AStallCostsOnlyTheScaledClockAndAPauseHoldsThePhysicsSteps) {
    tests::TestEngine engine;
    int physicsSteps = 0;
    const auto counting = engine.On(FramePhase::PhysicsStep).Subscribe([&] { ++physicsSteps; });
    const auto step = [&](double seconds) {
        // Starts from zero, so that the count belongs to this frame alone.
        physicsSteps = 0;
        engine.StepFrame(seconds);
        return std::pair(engine.Time().Delta, engine.Time().UnscaledDelta);
    };

    EXPECT_EQ(step(0.1), std::pair(0.1f, 0.1f));
    EXPECT_EQ(physicsSteps, 5);
    // At the rate of the first step, 5 for 0.1 s, two seconds would take 100 physics steps. The
    // capped delta leaves 16, while the unscaled clock still reports the full 2 s.
    EXPECT_EQ(step(2), std::pair(FrameTime::MaxDelta, 2.0f));
    EXPECT_EQ(physicsSteps, 16);

    engine.SetTimeScale(0);
    const double scaledNow = engine.Time().Now;
    EXPECT_EQ(step(0.5), std::pair(0.0f, 0.5f));
    EXPECT_EQ(physicsSteps, 0);
    EXPECT_EQ(engine.Time().Now, scaledNow);
}

TEST(LogFeed, HandsEntriesOfAnyThreadToTheMainThreadAtTheEndOfTheFrame) {
    tests::TestEngine engine;
    std::vector<std::string> heard;
    const auto mainThread = std::this_thread::get_id();
    const auto listening = engine.Service<LogFeed>().Logged.Subscribe([&](const base::LogEntry& entry) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        heard.push_back(entry.Text);
        // Only "first" is answered, or each answer would call forth another.
        if (entry.Text == "first")
            base::LogInfo("heard first");  // Delivered with the next frame, not from inside this one.
    });

    base::LogInfo("first");
    // Joined before the frame, which settles the order of the two entries.
    std::thread([] { base::LogWarning("from a worker"); }).join();
    EXPECT_THAT(heard, testing::IsEmpty());
    engine.StepFrame();
    EXPECT_THAT(heard, testing::ElementsAre("first", "from a worker"));
    engine.StepFrame();
    EXPECT_THAT(heard, testing::ElementsAre("first", "from a worker", "heard first"));
}

}  // namespace quarne::engine
