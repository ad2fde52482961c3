#pragma once

namespace quarne::engine {
class Engine;
}

namespace quarne::app {

/// Takes a new engine through the start-up stages into the game scene. From then on it only needs to be stepped.
void StartClient(engine::Engine& engine);

}  // namespace quarne::app
