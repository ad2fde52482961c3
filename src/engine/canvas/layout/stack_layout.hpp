#pragma once

#include "engine/canvas/layout/layout_group.hpp"

namespace quarne::engine {

struct StackStyle {
    Insets Padding;
    float Spacing = 0;
    engine::Align Align = engine::Align::TopLeft;
    /// Treats every child as flexible in that direction, so that together they fill the group.
    bool ExpandWidth = false;
    bool ExpandHeight = false;

    bool operator==(const StackStyle&) const = default;
};

/// Children one after another. Each gets its preferred size and its share of what is left; when room is short, all
/// shrink evenly towards their minimum.
class StackLayout : public LayoutGroup {
public:
    void SetStyle(const StackStyle& value) { Assign(style, value, CanvasChange::Layout); }

    LayoutNeed Measure(LayoutAxis axis, std::span<const LayoutSlot> children) const override;
    void Arrange(LayoutAxis axis, float length, std::span<LayoutSlot> children) const override;

protected:
    StackLayout(LayoutAxis axis, const StackStyle& initialStyle) : mainAxis(axis), style(initialStyle) {}

private:
    float TotalSpacing(std::size_t childCount) const;
    float FlexibilityOf(LayoutAxis axis, const LayoutSlot& child) const;
    void ArrangeAlong(float room, std::span<LayoutSlot> children) const;
    void ArrangeAcross(LayoutAxis axis, float room, std::span<LayoutSlot> children) const;

    LayoutAxis mainAxis;
    StackStyle style;
};

/// From left to right.
class HorizontalLayout final : public StackLayout {
public:
    explicit HorizontalLayout(const StackStyle& initialStyle = {}) : StackLayout(HorizontalAxis, initialStyle) {}
};

/// From top to bottom.
class VerticalLayout final : public StackLayout {
public:
    explicit VerticalLayout(const StackStyle& initialStyle = {}) : StackLayout(VerticalAxis, initialStyle) {}
};

}  // namespace quarne::engine
