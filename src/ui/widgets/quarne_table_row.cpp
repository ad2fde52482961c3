/*
 * Shows a list of strings as cells in a horizontal layout. SetColumns adds cells until there are
 * enough, then goes through the whole pool, filling the first ones and hiding the rest. RequestFor
 * turns each width into a share or a fixed size.
 */
#include "ui/widgets/quarne_table_row.hpp"

#include "base/format.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"
#include "ui/widgets/widget_parts.hpp"

#include <algorithm>

namespace quarne::ui {
namespace {

constexpr engine::TextStyle CellStyle{.Size = 15, .Color = QuarneUiTheme::Text, .Wrap = false};
constexpr float SmallestShare = 0.1f;

// A width of 120 is fixed and does not grow, while 8 is still a share. Zero or a negative number
// becomes a share of 0.1, so that the column does not vanish.
engine::SizeRequest RequestFor(float width) {
    if (width > QuarneTableRow::LargestShare)
        return {.Width = width, .FlexibleWidth = 0};
    return {.FlexibleWidth = std::max(width, SmallestShare)};
}

}  // namespace

void QuarneTableRow::OnCreate() {
    CanvasElement::OnCreate();
    SetBackground(Object(), QuarneUiTheme::Surface);
    Object().GetOrAdd<engine::HorizontalLayout>().SetStyle(
        {.Padding = engine::Insets::Sides(10, 4), .Spacing = 8, .ExpandHeight = true});
    GetRect().Request({.Height = QuarneUiTheme::RowHeight});
}

void QuarneTableRow::SetColumns(const std::vector<std::string>& values, const std::vector<float>& widths, bool header,
                                bool alternate) {
    const auto bodyColor = alternate ? QuarneUiTheme::SurfaceRaised : QuarneUiTheme::Surface;
    // A header takes its own colour, whatever `alternate` says.
    SetBackground(Object(), header ? QuarneUiTheme::Primary : bodyColor);

    while (cells.size() < values.size())
        cells.emplace_back(Object().AddChild<engine::Text>(base::Format("Cell{0}", cells.size()), "", CellStyle));
    // Runs over the cells, not the values: after a row of three, a row of two has to empty and
    // hide the third. Text, weight and width are set anew, as a cell may have served a header
    // before.
    for (std::size_t column = 0; column < cells.size(); ++column) {
        auto& cell = *cells[column];
        const bool used = column < values.size();
        cell.Object().SetActive(used);
        cell.SetText(used ? values[column] : "");
        cell.SetBold(header);
        cell.GetRect().SetRequest(RequestFor(column < widths.size() ? widths[column] : 1));
    }
}

}  // namespace quarne::ui
