#include "engine/platform/main_loop.hpp"

#include "base/clock.hpp"
#include "engine/platform/window.hpp"

#include <algorithm>
#include <thread>

namespace quarne::engine {

double FramePacer::NextStart(double now, double framesPerSecond) {
    // A slow frame is not made up for by hurrying the next ones.
    due = framesPerSecond > 0 ? std::max(due + 1 / framesPerSecond, now) : now;
    return due;
}

void RunMainLoop(Engine& engine) {
    const auto* window = engine.FindService<Window>();
    FramePacer pacer;
    while (window && !engine.IsQuitting()) {
        const double now = base::MonotonicSeconds();
        const double start = pacer.NextStart(now, window->FrameCap());
        std::this_thread::sleep_for(std::chrono::duration<double>(start - now));
        engine.Step(start);
    }
}

}  // namespace quarne::engine
