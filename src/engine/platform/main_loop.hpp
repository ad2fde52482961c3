#pragma once

namespace quarne::engine {

class Engine;

/// Spaces frames evenly. It counts from when a frame was due, so that waking late does not add up.
class FramePacer {
public:
    /// When the next frame should begin, given that the last one ended `now`. A rate of 0 means at once.
    double NextStart(double now, double framesPerSecond);

private:
    double due = 0;
};

/// Steps a started engine, which has a `Window`, in real time until it quits.
void RunMainLoop(Engine& engine);

}  // namespace quarne::engine
