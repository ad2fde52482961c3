/*
 * Builds the catalogue panel once and refills its list whenever the search text or the category
 * changes. Both inputs lead to Refresh, which lists the definitions that IsListed lets through and
 * then raises a signal by which the filter buttons relight themselves. A click on an entry closes
 * the window and begins placing that definition.
 */
#include "building/windows/player_build_window.hpp"

#include "base/text.hpp"
#include "building/catalog/build_object_catalog.hpp"
#include "building/windows/build_ui_factory.hpp"

#include <string>

namespace quarne::building {
namespace {

namespace factory = BuildUiFactory;
using engine::Align;

constexpr int CanvasOrder = 21000;
constexpr engine::Color HintColor{0.65f, 0.75f, 0.85f, 1};
constexpr const char* Hint = "B — открыть  •  ЛКМ — поставить  •  Q/E — поворот  •  G — сетка  •  ПКМ/Esc — отмена";

struct Filter {
    const char* Label;
    std::optional<BuildObjectCategory> Category;
};

// The button callbacks keep references to these entries, which works because the array lives as
// long as the program.
constexpr Filter Filters[] = {
    {"Все", std::nullopt},
    {"Основа", BuildObjectCategory::Foundations},
    {"Стены", BuildObjectCategory::Walls},
    {"Двери", BuildObjectCategory::Doors},
    {"Мебель", BuildObjectCategory::Furniture},
    {"Сервис", BuildObjectCategory::Utility},
    {"Декор", BuildObjectCategory::Decoration},
    {"Природа", BuildObjectCategory::Nature},
};

}  // namespace

void PlayerBuildWindow::OnCreate() {
    factory::Canvas(Object(), CanvasOrder);
    // On a 1080 high screen the panel runs from 24 to 0.92 * 1080 - 24 = 969.6 above the bottom,
    // and it is 510 - 24 = 486 wide.
    auto& panel = factory::PanelRoot(Object(), "PlayerBuild", {0, 0}, {0, 0.92f}, {24, 24}, {510, -24});
    factory::Vertical(panel, /*spacing=*/10, /*padding=*/16);

    factory::Text(panel, "СТРОИТЕЛЬСТВО", {.Size = 28, .Bold = true}, /*height=*/44);
    search = factory::Input(panel, "Поиск объекта...");
    search->WhenChanged([this](const std::string&) { Refresh(); });
    AddCategoryRow(panel);
    list = factory::Scroll(panel);
    factory::Text(panel, Hint, {.Size = 14, .Align = Align::Center, .Color = HintColor}, /*height=*/36);

    // Refresh reads the search field and fills the list, so both have to exist by now. The filter
    // buttons are listening already, so this first call also lights the one for no category.
    Refresh();
    RegisterLayer(LayerId, panel);
}

void PlayerBuildWindow::AddCategoryRow(engine::SceneObject& panel) {
    auto& row = factory::Row(panel, "Categories", /*height=*/44, /*spacing=*/5);
    for (const auto& filter : Filters) {
        const auto choose = [this, &filter] {
            category = filter.Category;
            Refresh();
        };
        auto& button = factory::NarrowButton(row, filter.Label, choose, /*height=*/42);
        // Two empty optionals compare equal, so the first filter is lit while no category is
        // chosen.
        button.Listen(refreshed, [this, &button, &filter] { factory::SetLit(button, category == filter.Category); });
    }
}

void PlayerBuildWindow::Refresh() {
    list->DestroyChildren();
    for (const auto& definition : Catalog().Objects) {
        if (!IsListed(definition))
            continue;
        const auto label = definition.DisplayName + "\n" + factory::KeyCaption(definition.ModelKey);
        // The entry refers to the catalogue's own definition, so the catalogue must not move or
        // drop its objects while the list shows them.
        const auto place = [this, &definition] { CloseAndBegin(&definition, BuildPlacementMode::Single); };
        factory::Button(*list, label, place, /*height=*/64, Align::Left);
    }
    refreshed.Raise();
}

// Admin-only objects are left out whatever the filter says. The rest must fit the category, if one
// is set, and have the query in either the display name or the model key.
bool PlayerBuildWindow::IsListed(const BuildObjectDefinition& definition) const {
    if (definition.AdminOnly || (category && definition.Category != *category))
        return false;
    const auto query = base::Trim(search->GetText());
    return base::ContainsIgnoreCase(definition.DisplayName, query) ||
           base::ContainsIgnoreCase(definition.ModelKey, query);
}

}  // namespace quarne::building
