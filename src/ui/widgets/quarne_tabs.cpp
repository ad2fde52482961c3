/*
 * Keeps a row of buttons and the pages that belong to them by position. SetTabs rebuilds the
 * buttons, and each click on one leads to Select, which marks the button, switches the pages and
 * reports the choice.
 */
#include "ui/widgets/quarne_tabs.hpp"

#include "base/format.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "ui/widgets/quarne_button.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"

#include <utility>

namespace quarne::ui {

void QuarneTabs::OnCreate() {
    CanvasElement::OnCreate();
    Object().GetOrAdd<engine::HorizontalLayout>().SetStyle({.Spacing = 6, .ExpandWidth = true, .ExpandHeight = true});
}

void QuarneTabs::SetTabs(const std::vector<std::string>& labels, std::vector<Page> tabPages, int selectedIndex) {
    Object().DestroyChildren();
    buttons.clear();
    for (const auto& label : labels) {
        const auto index = static_cast<int>(buttons.size());
        auto& tab = Object().AddChild<QuarneButton>(base::Format("Tab_{0}", index));
        // The index is captured by value and stays right because the buttons are only ever
        // replaced together.
        tab.Configure(label, [this, index] { Select(index); });
        tab.GetRect().Request({.Height = QuarneUiTheme::CompactHeight});
        buttons.emplace_back(tab);
    }
    pages = std::move(tabPages);
    // Needs the new buttons and pages in place. An index of 5 among three tabs becomes 2; without
    // tabs, Select returns at once.
    Select(engine::Clamp(selectedIndex, 0, static_cast<int>(buttons.size()) - 1), /*notify=*/false);
}

void QuarneTabs::Select(int index, bool notify) {
    if (index < 0 || std::cmp_greater_equal(index, buttons.size()))
        return;
    SelectedIndex = index;
    for (std::size_t position = 0; position < buttons.size(); ++position)
        buttons[position]->SetSelected(std::cmp_equal(position, index));
    for (std::size_t position = 0; position < pages.size(); ++position) {
        // A tab whose page is an empty handle still hides the other pages.
        if (pages[position])
            pages[position]->SetActive(std::cmp_equal(position, index));
    }
    // Raised last, so that listeners find the index, buttons and pages already switched.
    if (notify)
        Changed.Raise(index);
}

}  // namespace quarne::ui
