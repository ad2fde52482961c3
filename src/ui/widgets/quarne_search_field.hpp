#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::engine {
class TextField;
}

namespace quarne::ui {

/// One line of input, with a button that empties it.
class QuarneSearchField final : public engine::CanvasElement {
public:
    static constexpr std::string_view DefaultPlaceholder = "Поиск";

    void Configure(std::string_view placeholder = DefaultPlaceholder);
    const std::string& GetText() const;
    void SetText(std::string_view text);
    /// Gives it the keyboard.
    void Focus();

    /// For each edit by the player; not for `SetText` or the clear button.
    base::Signal<std::string> Changed;

private:
    void OnCreate() override;
    void RefreshClearButton();

    engine::Handle<engine::TextField> input;
    engine::Handle<engine::SceneObject> clearButton;
};

}  // namespace quarne::ui
