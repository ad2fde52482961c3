/*
 * Feeds the window through SDL's own event queue and reads the outcome from captured frames,
 * engine signals and device events. Graphics are enabled before a frame is captured or the main
 * loop runs. The frame pacer is tested apart, on plain numbers for the clock.
 */
#include "engine/platform/window.hpp"

#include "engine/input/device_events.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/render/graphics.hpp"
#include "support/screenshots.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

namespace quarne::engine {
namespace {

void Push(SDL_EventType type, SDL_WindowEventID windowEvent = SDL_WINDOWEVENT_NONE) {
    SDL_Event event{.window = {.type = type, .event = static_cast<Uint8>(windowEvent)}};
    SDL_PushEvent(&event);
}

TEST(Window, ClearsAFrameOfTheScreensSizeWithoutACamera) {
    tests::TestEngine engine;
    tests::EnableGraphics(engine, {64, 32});
    EXPECT_EQ(tests::CaptureFrame(engine).Pixels, Image::Filled({64, 32}, Black).Pixels);

    // Counted after the first frame, so that a resize which kept its old GL objects would show as
    // a higher count.
    const auto objects = engine.FindService<Graphics>()->Objects().LiveCount();
    engine.Service<Display>().SetResolution({48, 40}, DisplayMode::Windowed);
    EXPECT_EQ(tests::CaptureFrame(engine).Size, Int2(48, 40));
    EXPECT_EQ(engine.FindService<Graphics>()->Objects().LiveCount(), objects);
}

TEST(Window, PassesOnTheSystemsNoticesAndTheMainLoopEndsOnQuit) {
    tests::TestEngine engine;
    tests::EnableGraphics(engine, {64, 32});
    std::vector<std::string> heard;
    base::Subscriptions listening;
    listening += engine.PauseChanged.Subscribe([&](bool paused) { heard.emplace_back(paused ? "pause" : "resume"); });
    listening += engine.LowMemory.Subscribe([&] { heard.emplace_back("memory"); });
    listening += engine.Service<DeviceEvents>().Received.Subscribe([&](const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN)
            heard.emplace_back("key");
    });

    // Nothing is paused yet, so this must not be heard as a resume. Quit stands last because it
    // ends the loop.
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    Push(SDL_KEYDOWN);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_APP_LOWMEMORY);
    Push(SDL_APP_DIDENTERFOREGROUND);
    Push(SDL_QUIT);
    RunMainLoop(engine);

    EXPECT_THAT(heard, testing::ElementsAre("key", "pause", "memory", "resume"));
}

TEST(FramePacer, KeepsAnEvenBeatAndDoesNotHurryAfterAStall) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.NextStart(10, 50), 10);
    // At 50 frames a second the beat is 0.02 s, so the next start is 10 + 0.02.
    EXPECT_DOUBLE_EQ(pacer.NextStart(10.003, 50), 10.02);
    EXPECT_DOUBLE_EQ(pacer.NextStart(10.039, 50), 10.04);
    // The beat due at 10.06 is long past, so a new one starts from now and no missed frames are
    // made up.
    EXPECT_DOUBLE_EQ(pacer.NextStart(11, 50), 11);
    EXPECT_DOUBLE_EQ(pacer.NextStart(11.001, 50), 11.02);
    // A rate of 0 sets no beat: the frame may start at once.
    EXPECT_DOUBLE_EQ(pacer.NextStart(11.021, 0), 11.021);
}

}  // namespace
}  // namespace quarne::engine
