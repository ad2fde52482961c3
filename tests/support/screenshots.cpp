/*
 * Renders a test engine into an off-screen window and turns its frames into images that tests can
 * compare or save. EnableGraphics has to come first, since CaptureFrame throws without a graphics
 * service.
 */
#include "support/screenshots.hpp"

#include "base/files.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/quality.hpp"

#include <algorithm>
#include <cstdlib>

namespace quarne::tests {

void EnableGraphics(engine::Engine& engine, engine::Int2 size) {
    engine.AddService<engine::Window>(engine, engine::WindowOptions{.Size = size, .OffScreen = true});
    engine.Service<engine::Quality>().SetLevel(engine::Quality::Low);
}

engine::Image CaptureFrame(TestEngine& engine) {
    const auto* graphics = engine.FindService<engine::Graphics>();
    if (!graphics)
        throw base::InvalidOperation("Call EnableGraphics before capturing a frame.");
    // Stepping before the read lets the image show what the test has just set up. Each capture
    // therefore moves the engine's clock on by one frame.
    engine.StepFrame();
    return graphics->Frame().Read();
}

void SaveScreenshot(const engine::Image& image, std::string_view name) {
    if (const char* folder = std::getenv("QUARNE_SCREENSHOTS"))
        base::WriteAtomically(base::Path(folder) / std::string(name).append(".png"), engine::EncodePng(image));
}

float ColorDistance(engine::Pixel pixel, engine::Color color) {
    const auto difference = glm::abs(engine::ToColor(pixel) - color);
    // Alpha does not count. Differences of 0.1, 0.02 and 0.3 give 0.3.
    return std::max({difference.r, difference.g, difference.b});
}

}  // namespace quarne::tests
