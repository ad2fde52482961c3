#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::ui {

class QuarneButton;

/// A strip of equally wide buttons, of which the chosen one shows its page.
class QuarneTabs final : public engine::CanvasElement {
public:
    using Page = engine::Handle<engine::SceneObject>;

    /// Replaces all tabs and chooses one, silently. A tab need not have a page.
    void SetTabs(const std::vector<std::string>& labels, std::vector<Page> tabPages = {}, int selectedIndex = 0);
    /// Ignores an index that has no tab.
    void Select(int index, bool notify = true);

    /// -1 until a tab is chosen. Writing it changes neither buttons nor pages.
    int SelectedIndex = -1;
    /// Also when the tab that was clicked had been chosen already.
    base::Signal<int> Changed;

private:
    void OnCreate() override;

    std::vector<engine::Handle<QuarneButton>> buttons;
    std::vector<Page> pages;
};

}  // namespace quarne::ui
