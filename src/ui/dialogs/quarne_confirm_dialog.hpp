#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::ui {

/// A question over one window, which destroys itself when it is answered. The router does not know of it: for a
/// question that pauses the game and answers Back, see `UiConfirmationDialog`.
class QuarneConfirmDialog final : public engine::CanvasElement {
public:
    static QuarneConfirmDialog& Show(engine::SceneObject& canvasParent, std::string_view title,
                                     std::string_view message, std::string_view confirmLabel,
                                     std::function<void()> onConfirm, std::string_view cancelLabel = "Отмена");

    /// Closes the dialog, then runs the action.
    void Confirm();
    void Close() { Object().Destroy(); }

private:
    std::function<void()> confirmed;
};

}  // namespace quarne::ui
