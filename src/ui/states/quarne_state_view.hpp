#pragma once

#include "engine/canvas/canvas_element.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"

namespace quarne::engine {
class Text;
}

namespace quarne::ui {

class QuarneButton;

/// A card that stands in for a list which is empty or could not be loaded.
class QuarneStateView : public engine::CanvasElement {
public:
    /// The button appears only with both a label and an action.
    void Show(std::string_view title, std::string_view message, std::string_view actionLabel = {},
              std::function<void()> action = {});
    void Hide() { Object().SetActive(false); }

protected:
    /// The colour of the title.
    virtual engine::Color Accent() const = 0;
    void OnCreate() override;

private:
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<QuarneButton> actionButton;
};

class QuarneEmptyState final : public QuarneStateView {
    engine::Color Accent() const override { return QuarneUiTheme::MutedText; }
};

class QuarneErrorState final : public QuarneStateView {
    engine::Color Accent() const override { return QuarneUiTheme::Error; }
};

}  // namespace quarne::ui
