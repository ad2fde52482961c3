#pragma once

#include "engine/scene/component.hpp"

#include <string_view>

namespace quarne::engine {
class Text;
}

namespace quarne::building {

class BuildPlacementController;

/// The panel at the bottom of the screen while a mode is active: what is being placed, whether it can be, and what
/// came of the last click.
class BuildPlacementHud final : public engine::Component {
public:
    /// How long the outcome of a click holds back the check of the spot.
    static constexpr double FeedbackSeconds = 1.5;

    explicit BuildPlacementHud(BuildPlacementController& shown);

private:
    void OnCreate() override;

    void Refresh();
    void ShowState(std::string_view text, bool good);

    engine::Handle<BuildPlacementController> controller;
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> state;
    double feedbackUntil = 0;
};

}  // namespace quarne::building
