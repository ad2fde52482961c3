#include "screens/inventory/inventory_window.hpp"

#include "base/format.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/layout/grid_layout.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/text/text.hpp"
#include "ui/items/quarne_drop_target.hpp"
#include "ui/widgets/quarne_ui_factory.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"

namespace quarne::screens {
namespace {

using engine::Align;
using engine::SceneObject;

constexpr int SortingOrder = 850;
constexpr engine::Color ShadeColor{0, 0, 0, 0.28f};
constexpr engine::Vec2 PanelSize{720, 590};
constexpr engine::Vec2 SlotSize{92};

SceneObject& AddRow(SceneObject& panel, std::string name, float height, float spacing) {
    auto& row = panel.AddChild(std::move(name));
    engine::RectOf(row).Request({.Height = height});
    row.Add<engine::HorizontalLayout>(engine::StackStyle{.Spacing = spacing, .Align = Align::Left});
    return row;
}

engine::Text& AddText(SceneObject& row, std::string name, std::string text, const engine::TextStyle& style,
                      const engine::SizeRequest& size) {
    auto& label = row.AddChild<engine::Text>(std::move(name), std::move(text), style);
    label.GetRect().Request(size);
    return label;
}

ui::QuarneButton& AddButton(SceneObject& row, std::string name, std::string_view label, float width,
                            std::function<void()> action) {
    auto& button = ui::QuarneUiFactory::Button(row, std::move(name), label, std::move(action));
    button.GetRect().Request({.Width = width});
    return button;
}

}  // namespace

void InventoryWindow::OnCreate() {
    Object().Add<engine::Canvas>(engine::CanvasStyle{.Order = SortingOrder});
    auto& shade = Object().AddChild<engine::CanvasImage>("Shade", ShadeColor).GetRect().Stretch().Object();

    auto& panel = shade.AddChild<engine::CanvasImage>("Panel", ui::QuarneUiTheme::Panel).Object();
    engine::RectOf(panel).Place(Align::Center, {}, PanelSize);
    panel.Add<engine::VerticalLayout>(engine::StackStyle{
        .Padding = engine::Insets::Sides(24, 20), .Spacing = 14, .Align = Align::Center, .ExpandWidth = true});
    BuildHeader(panel);
    BuildGrid(panel);
    BuildFooter(panel);
}

void InventoryWindow::BuildHeader(SceneObject& panel) {
    auto& header = AddRow(panel, "Header", 44, 12);
    AddText(header, "Title", "Инвентарь", {.Size = 28}, {.FlexibleWidth = 1});
    revisionText = &AddText(header, "Revision", "",
                            {.Size = 14, .Align = Align::Right, .Color = ui::QuarneUiTheme::MutedText}, {.Width = 250});
    AddButton(header, "Close", "Закрыть", 110, [this] { CloseClicked.Raise(); });
}

void InventoryWindow::BuildGrid(SceneObject& panel) {
    auto& grid = panel.AddChild("Grid");
    engine::RectOf(grid).Request({.Height = 404});
    grid.Add<engine::GridLayout>(
        engine::GridStyle{.Columns = Columns, .CellSize = SlotSize, .Spacing{12}, .Align = Align::Top});
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        cells[cell] = &ui::QuarneUiFactory::ItemSlot(grid, base::Format("Slot_{0}", cell), SlotSize);
        cells[cell]->Object().Add<ui::QuarneDropTarget>().Configure(
            base::Format("{0}", cell), {}, [this, cell](const auto& dragged) { OnDropped(dragged, cell); });
    }
}

void InventoryWindow::BuildFooter(SceneObject& panel) {
    auto& footer = AddRow(panel, "Footer", 48, 10);
    statusText = &AddText(footer, "Status", "I — открыть · ПКМ — разделить стек", {.Size = 15}, {.FlexibleWidth = 1});
    previousButton = &AddButton(footer, "Prev", "←", 60, [this] { PageTurned.Raise(-1); });
    nextButton = &AddButton(footer, "Next", "→", 60, [this] { PageTurned.Raise(+1); });
}

void InventoryWindow::ShowPage(std::uint16_t firstSlot, std::vector<ui::QuarneItemSlot::Content> contents) {
    shownOffset = firstSlot;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        cells[cell]->Object().SetActive(cell < contents.size());
        if (cell >= contents.size())
            continue;
        auto& content = contents[cell];
        content.SlotId = base::Format("{0}", SlotOf(cell));
        content.OnClick = [this, cell](const auto&) { SlotClicked.Raise(SlotOf(cell)); };
        content.OnSecondaryClick = [this, cell](const auto&) { SlotRightClicked.Raise(SlotOf(cell)); };
        cells[cell]->Bind(std::move(content));
    }
}

void InventoryWindow::OnDropped(const ui::QuarneItemSlot& dragged, std::size_t targetCell) {
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (cells[cell] == &dragged && cell != targetCell)
            SlotDragged.Raise(SlotOf(cell), SlotOf(targetCell));
    }
}

void InventoryWindow::MarkSelected(std::optional<std::uint16_t> slot) {
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        cells[cell]->SetSelected(slot == SlotOf(cell));
}

void InventoryWindow::SetStatus(std::string_view text) {
    statusText->SetText(text);
}

void InventoryWindow::SetRevision(std::string_view text) {
    revisionText->SetText(text);
}

void InventoryWindow::SetPaging(bool hasPrevious, bool hasNext) {
    previousButton->SetInteractable(hasPrevious);
    nextButton->SetInteractable(hasNext);
}

}  // namespace quarne::screens
