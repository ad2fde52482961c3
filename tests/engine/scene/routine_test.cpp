/*
 * Tests routines, which are coroutines that a component owns and the engine resumes as frames are
 * stepped, and the background tasks they can await. The routines of the fixture add to a shared
 * count, so its value tells how far each of them came. The last test uses a task pool without an
 * engine and orders the two threads with latches.
 */
#include "engine/scene/routine.hpp"

#include "engine/scene/task.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>
#include <latch>
#include <thread>

namespace quarne::engine {
namespace {

struct Owner : Component {};

struct RoutineTest : testing::Test {
    Routine CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }

    // The held pointer lives in the coroutine's frame, so its use count tells whether that frame
    // has been freed. After end() the routine still runs on to its next wait, but must not come
    // back from it.
    Routine EndItself(std::function<void()> end, std::shared_ptr<int> /*held*/) {
        co_await NextFrame();
        end();
        ++count;
        co_await NextFrame();
        ++count;
    }

    Routine AddResults() {
        count += co_await ResultOf(engine.Tasks().Run([](std::stop_token) { return 7; }));
        // The task's error is raised here, so the last increment is not reached and the count
        // stays at 7.
        co_await ResultOf(engine.Tasks().Run([](std::stop_token) { throw base::Error("No disk."); }));
        ++count;
    }

    int count = 0;
    tests::TestEngine engine;
    // Declared after the engine, which its initializer uses.
    Owner& owner = engine.Create("Owner").Add<Owner>();
};

}  // namespace

TEST_F(RoutineTest, APausedClockHoldsOnlyScaledWaits) {
    engine.SetTimeScale(0);
    for (const auto& wait : {Seconds(1), NextPhysicsStep(), UnscaledSeconds(1)})
        owner.StartRoutine(CountAfter(wait));
    engine.StepFor(0.9);
    EXPECT_EQ(count, 0);
    // The unscaled clock is now at 1.9 s, past its wait of 1 s. The other two waits have not
    // moved.
    engine.StepFor(1);
    EXPECT_EQ(count, 1);
    engine.SetTimeScale(1);
    engine.StepFor(1.1);
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, MayStopItselfOrDestroyItsOwner) {
    const auto held = std::make_shared<int>();
    RoutineHandle handle;
    // The handle exists before the routine does, so the lambda can refer to it. It is assigned by
    // the time the routine resumes in a later frame.
    handle = owner.StartRoutine(EndItself([&] { handle.Stop(); }, held));
    owner.StartRoutine(EndItself([&] { owner.Object().Destroy(); }, held));
    engine.StepFrames(3);
    // One increment from each routine, the one right after end().
    EXPECT_EQ(count, 2);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, GetsTheResultOrTheErrorOfATask) {
    const auto handle = owner.StartRoutine(AddResults());
    ASSERT_TRUE(engine.StepUntil([&] { return !handle.IsRunning(); }));
    EXPECT_EQ(count, 7);
    EXPECT_THAT(engine.Log.Errors(), testing::ElementsAre("Unhandled error in 'Owner': No disk."));
}

TEST(Task, DroppingOneAsksItToStopWithoutWaiting) {
    std::latch started(1), released(1);
    std::atomic<bool> sawStop = false;
    TaskPool pool;
    {
        const auto task = pool.Run([&](const std::stop_token& stop) {
            started.count_down();
            released.wait();
            sawStop = stop.stop_requested();
        });
        // Makes sure the task is under way when the scope drops it. It is still blocked then, so a
        // drop that waited for it would hang here.
        started.wait();
    }
    released.count_down();
    pool.WaitUntilIdle();
    EXPECT_TRUE(sawStop);

    pool.Shutdown();
    EXPECT_THROW(pool.Run([](std::stop_token) {}).Take(), base::Cancelled);
}

}  // namespace quarne::engine
