#pragma once

#include "engine/render/image.hpp"
#include "support/test_engine.hpp"

namespace quarne::tests {

/// Gives the engine real GL, off screen. Quality starts on Low. To change the size later, set it in `Screen`.
void EnableGraphics(engine::Engine& engine, engine::Int2 size = {1280, 720});

/// Steps one frame and returns it. Rows run from the top.
engine::Image CaptureFrame(TestEngine& engine);

/// Writes "<name>.png" into the folder that QUARNE_SCREENSHOTS names. Without that variable it does nothing.
void SaveScreenshot(const engine::Image& image, std::string_view name);

/// The largest difference in red, green or blue, from 0 to 1.
float ColorDistance(engine::Pixel pixel, engine::Color color);

}  // namespace quarne::tests
