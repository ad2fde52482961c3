#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::engine {
class Slider;
class Text;
}  // namespace quarne::engine

namespace quarne::ui {

/// Covers its parent with a spinner, a message and a progress bar. It starts hidden.
class QuarneLoadingOverlay final : public engine::CanvasElement {
public:
    static constexpr std::string_view DefaultMessage = "Загрузка...";

    /// A negative progress is a wait of unknown length, which has no bar.
    void Show(std::string_view message = DefaultMessage, float normalizedProgress = -1);
    /// Without a message the present one stays.
    void SetProgress(float value, std::optional<std::string_view> message = {});
    void Hide() { Object().SetActive(false); }

    /// Degrees in a real second, clockwise.
    float RotationSpeed = 160;

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Handle<engine::SceneObject> spinner;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Slider> progress;
    float spinnerAngle = 0;
};

}  // namespace quarne::ui
