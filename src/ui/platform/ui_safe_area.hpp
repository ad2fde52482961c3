#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::ui {

/// Keeps its rectangle clear of notches, rounded corners and system bars. The parent must fill the screen.
class UiSafeArea final : public engine::CanvasElement {
public:
    /// The new child covers the safe area at once, also below a hidden parent.
    static engine::CanvasRect& Create(engine::SceneObject& parent, std::string name = "SafeArea");

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Apply();

    engine::Rect lastSafeArea;
    engine::Int2 lastScreenSize{0};
};

}  // namespace quarne::ui
