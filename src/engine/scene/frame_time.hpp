#pragma once

#include <cstdint>

namespace quarne::engine {

/// The clock of the present frame, in seconds since the first one.
struct FrameTime {
    static constexpr float PhysicsStep = 0.02f;
    /// After a longer stall the scaled clock loses the rest, so that nothing leaps.
    static constexpr float MaxDelta = 1.0f / 3;

    double Now = 0;
    float Delta = 0;
    double UnscaledNow = 0;
    float UnscaledDelta = 0;
    /// 0 pauses the scaled clock and the physics steps.
    float Scale = 1;
    std::uint64_t Frame = 0;
};

}  // namespace quarne::engine
