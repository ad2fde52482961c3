#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::engine {
class CanvasImage;
class Text;
}  // namespace quarne::engine

namespace quarne::ui {

/// Makes its object a panel with a title and a close button. The caller places it and fills `ContentRoot`.
class QuarneModalWindow final : public engine::CanvasElement {
public:
    void Configure(std::string_view title, bool closeOnOverlay = false);
    /// Shows it in front of its siblings.
    void Open();
    void Close();

    engine::CanvasRect& ContentRoot() const { return *contentRoot; }

    /// A cover behind the window, if its maker has one. Set it before `Configure`.
    engine::Handle<engine::CanvasImage> Overlay;
    /// After every `Close`, also of a window that was hidden already.
    base::Signal<> Closed;

private:
    void OnCreate() override;
    void BuildHeader();

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::CanvasRect> contentRoot;
};

}  // namespace quarne::ui
