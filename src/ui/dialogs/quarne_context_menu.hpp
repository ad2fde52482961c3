#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::ui {

/// The one pop-up list of actions. Choosing an entry hides it; anything else is for its owner to notice.
class QuarneContextMenu final : public engine::CanvasElement {
public:
    struct Item {
        std::string Label;
        std::function<void()> Action;
        bool Enabled = true;
    };

    /// The position is that of the top left corner, in pixels. The canvas counts only when the menu is first made.
    static void Show(engine::Engine& engine, engine::Vec2 screenPosition, const std::vector<Item>& items,
                     engine::Canvas* canvas = nullptr);
    static void Hide(engine::Engine& engine);
    static QuarneContextMenu& EnsureInstance(engine::Engine& engine, engine::Canvas* canvas = nullptr);

private:
    void OnCreate() override;
    void AddEntry(const Item& item);

    engine::Handle<engine::SceneObject> panel;
};

}  // namespace quarne::ui
