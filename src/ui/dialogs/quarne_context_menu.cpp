/*
 * One menu is made on first use and refilled by each `Show`: the old entries are destroyed, the
 * new ones added, then the panel is switched on, moved and brought to the front. Hiding only
 * switches the panel off, so its entries remain until the next `Show`.
 */
#include "ui/dialogs/quarne_context_menu.hpp"

#include "base/format.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/scene/singleton.hpp"
#include "ui/widgets/quarne_button.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"
#include "ui/widgets/widget_parts.hpp"

namespace quarne::ui {

void QuarneContextMenu::Show(engine::Engine& engine, engine::Vec2 screenPosition, const std::vector<Item>& items,
                             engine::Canvas* canvas) {
    auto& menu = EnsureInstance(engine, canvas);
    menu.panel->DestroyChildren();
    for (const auto& item : items)
        menu.AddEntry(item);
    menu.panel->SetActive(true);
    engine::RectOf(*menu.panel).MoveToScreenPoint(screenPosition);
    menu.Object().MoveToLastSibling();
}

void QuarneContextMenu::Hide(engine::Engine& engine) {
    // Looks the menu up without making one, so hiding before the first `Show` does nothing.
    if (auto* menu = engine::FindSingleton<QuarneContextMenu>(engine))
        menu->panel->SetActive(false);
}

QuarneContextMenu& QuarneContextMenu::EnsureInstance(engine::Engine& engine, engine::Canvas* canvas) {
    auto* existing = engine::FindSingleton<QuarneContextMenu>(engine);
    return existing ? *existing : CreateOnAnyCanvas(engine, "QuarneContextMenu", canvas).Add<QuarneContextMenu>();
}

void QuarneContextMenu::OnCreate() {
    CanvasElement::OnCreate();
    if (!engine::ClaimSingleton(*this))
        return;
    panel = AddPopupPanel(Object()).Object();
    panel->Add<engine::VerticalLayout>(
        engine::StackStyle{.Padding = engine::Insets::All(6), .Spacing = 4, .ExpandWidth = true});
    panel->SetActive(false);
}

void QuarneContextMenu::AddEntry(const Item& item) {
    auto& entry = panel->AddChild<QuarneButton>(base::Format("Item{0}", panel->Children().size()));
    // The button keeps its own copy of the action, so the caller's list need not outlive `Show`.
    // The panel is hidden before the action runs; the other way round, it would also hide a menu
    // that the action had just shown.
    entry.Configure(item.Label, [this, action = item.Action] {
        panel->SetActive(false);
        if (action)
            action();
    });
    entry.SetInteractable(item.Enabled);
    entry.GetRect().Request({.Width = 220, .Height = QuarneUiTheme::CompactHeight});
}

}  // namespace quarne::ui
