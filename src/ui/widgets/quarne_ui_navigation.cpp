/*
 * Moves the focus into a window, carries a selection over a rebuild or a hiding, and links
 * controls for directional movement. RememberSelection is called before the change and
 * RestoreSelection after it, with the handle passed between them by the caller.
 */
#include "ui/widgets/quarne_ui_navigation.hpp"

#include "engine/canvas/widgets/widget.hpp"

#include <algorithm>

namespace quarne::ui::QuarneUiNavigation {

void SelectFirst(engine::SceneObject& root) {
    const auto controls = root.GetAllInChildren<engine::Widget>();
    if (const auto first = std::ranges::find_if(controls, &engine::Widget::IsUsable); first != controls.end())
        (*first)->Select();
}

engine::Handle<engine::SceneObject> RememberSelection(engine::SceneObject& root) {
    auto* selected = root.GetEngine().Service<engine::Focus>().Selected();
    return selected && selected->IsWithin(root) ? selected : nullptr;
}

void RestoreSelection(engine::SceneObject& root, const engine::Handle<engine::SceneObject>& remembered) {
    if (remembered && remembered->IsActiveInHierarchy())
        root.GetEngine().Service<engine::Focus>().Select(remembered.Get());
    else
        SelectFirst(root);
}

void ConfigureGrid(std::span<engine::Widget* const> controls, int columns) {
    columns = std::max(columns, 1);
    const auto count = static_cast<int>(controls.size());
    const auto at = [&](int index) {
        // Indexes outside the list give null, so the first and last rows need no case of their
        // own.
        return index >= 0 && index < count ? controls[static_cast<std::size_t>(index)] : nullptr;
    };
    for (int index = 0; index < count; ++index) {
        if (!at(index))
            continue;
        // With 5 controls in 3 columns, index 4 is in column 1: Up is 1, Left is 3, and Down (7)
        // and Right (5) are null.
        const int column = index % columns;
        at(index)->SetNavigation({.Mode = engine::NavigationMode::Explicit,
                                  .Up = at(index - columns),
                                  .Down = at(index + columns),
                                  .Left = column > 0 ? at(index - 1) : nullptr,
                                  .Right = column < columns - 1 ? at(index + 1) : nullptr});
    }
}

}  // namespace quarne::ui::QuarneUiNavigation
