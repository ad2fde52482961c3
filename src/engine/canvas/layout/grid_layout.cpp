/*
 * Places children in cells whose size comes from the style alone, so only the number of children
 * matters and their needs are ignored. `Arrange` uses `Measure` to find the room left over for
 * alignment.
 */
#include "engine/canvas/layout/grid_layout.hpp"

namespace quarne::engine {

GridLayout::GridLayout(const GridStyle& initialStyle) : style(initialStyle) {
    if (style.Columns < 1)
        throw base::ArgumentOutOfRange("Columns", "A grid needs at least one column.");
}

LayoutNeed GridLayout::Measure(LayoutAxis axis, std::span<const LayoutSlot> children) const {
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. The constructor's check rules
    // out division by zero.
    const int rows = (static_cast<int>(children.size()) + style.Columns - 1) / style.Columns;
    const Vec2 cells(style.Columns, rows);
    // Without children there are no rows, and the lower limit keeps the spacing from turning
    // negative.
    const Vec2 size = cells * style.CellSize + glm::max(cells - 1.0f, 0.0f) * style.Spacing + style.Padding.Total();
    return {.Min = size[axis], .Preferred = size[axis]};
}

void GridLayout::Arrange(LayoutAxis axis, float length, std::span<LayoutSlot> children) const {
    const float start = LeadingOffset(axis, style.Padding, style.Align, length - Measure(axis, children).Preferred);
    int index = 0;
    for (auto& child : children) {
        // In 3 columns, the child at index 4 gets column 1 and row 1.
        const int cell = axis == HorizontalAxis ? index % style.Columns : index / style.Columns;
        child.Offset = start + static_cast<float>(cell) * (style.CellSize[axis] + style.Spacing[axis]);
        child.Length = style.CellSize[axis];
        ++index;
    }
}

}  // namespace quarne::engine
