#pragma once

#include "engine/scene/math.hpp"

#include <utility>

namespace quarne::player {

/// Service: what the on-screen controls have gathered for the touch source's next frame.
class AndroidMobileInput {
public:
    /// Switching off also drops all that was gathered.
    void SetActive(bool active) {
        if (!active)
            Reset();
        Active = active;
    }
    void Reset() { *this = {}; }

    void SetMove(engine::Vec2 move) { Move = engine::ClampLength(move, 1); }
    void SetSprint(bool sprint) { Sprint = sprint; }
    void QueueJump() { jumpQueued = true; }
    /// In pixels.
    void AddLook(engine::Vec2 delta) { lookDelta += delta; }

    engine::Vec2 ConsumeLook() { return std::exchange(lookDelta, engine::Vec2(0)); }
    bool ConsumeJump() { return std::exchange(jumpQueued, false); }

    /// Whether the on-screen controls are live.
    bool Active = false;
    engine::Vec2 Move{0};
    bool Sprint = false;

private:
    engine::Vec2 lookDelta{0};
    bool jumpQueued = false;
};

}  // namespace quarne::player
