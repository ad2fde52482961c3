#pragma once

#include "engine/scene/component.hpp"

#include <string>
#include <vector>

namespace quarne::engine {
class CanvasImage;
class Text;
}  // namespace quarne::engine

namespace quarne::content {

class ContentUpdateService;

/// Covers the screen during the start-up content check. However that ends, the view then completes the check, which
/// releases the login screen, and destroys its object.
class ContentUpdateStartupView final : public engine::Component {
public:
    void Bind(ContentUpdateService& updateService);

private:
    void BuildInterface();
    void OnProgress(const std::string& message, float fraction);
    void OnFailed(const std::string& message);
    void OnCompleted();
    engine::Routine CloseAndReleaseGate();

    engine::Handle<engine::Text> statusText;
    engine::Handle<engine::Text> percentText;
    engine::Handle<engine::CanvasImage> progressFill;
    bool failed = false;
    bool closing = false;
    std::vector<std::string> errors;
};

}  // namespace quarne::content
