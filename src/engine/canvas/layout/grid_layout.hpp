#pragma once

#include "engine/canvas/layout/layout_group.hpp"

namespace quarne::engine {

struct GridStyle {
    int Columns = 1;
    Vec2 CellSize{100};
    Vec2 Spacing{0};
    Insets Padding;
    engine::Align Align = engine::Align::TopLeft;
};

/// Equal cells, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(const GridStyle& initialStyle);

    LayoutNeed Measure(LayoutAxis axis, std::span<const LayoutSlot> children) const override;
    void Arrange(LayoutAxis axis, float length, std::span<LayoutSlot> children) const override;

private:
    GridStyle style;
};

}  // namespace quarne::engine
