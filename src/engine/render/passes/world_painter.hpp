#pragma once

#include "engine/scene/engine.hpp"

namespace quarne::engine {

/// Service: fills the frame at `FramePhase::DrawWorld`.
class WorldPainter {
public:
    explicit WorldPainter(Engine& engine);

private:
    base::Subscription drawing;
};

}  // namespace quarne::engine
