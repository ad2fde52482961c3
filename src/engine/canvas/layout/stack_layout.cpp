/*
 * Lines children up along the main axis and aligns or stretches them across it. `Measure` reports
 * the needs of the whole stack, padding and spacing included; `Arrange` takes both off again
 * before dealing out the room. Flexible children share what is left over, and alignment uses it
 * only when there are none.
 */
#include "engine/canvas/layout/stack_layout.hpp"

#include <algorithm>

namespace quarne::engine {

LayoutNeed StackLayout::Measure(LayoutAxis axis, std::span<const LayoutSlot> children) const {
    // Needs add up along the stack, while across it the largest child decides: 30 and 50 need 80
    // or 50.
    const auto combine = [&](float total, float one) { return axis == mainAxis ? total + one : std::max(total, one); };
    LayoutNeed need;
    for (const auto& child : children) {
        need.Min = combine(need.Min, child.Need.Min);
        need.Preferred = combine(need.Preferred, child.Need.Preferred);
    }
    const float fixed = style.Padding.Total()[axis] + (axis == mainAxis ? TotalSpacing(children.size()) : 0);
    return {.Min = need.Min + fixed, .Preferred = need.Preferred + fixed};
}

void StackLayout::Arrange(LayoutAxis axis, float length, std::span<LayoutSlot> children) const {
    const float room = length - style.Padding.Total()[axis];
    if (axis == mainAxis)
        ArrangeAlong(room - TotalSpacing(children.size()), children);
    else
        ArrangeAcross(axis, room, children);
}

float StackLayout::TotalSpacing(std::size_t childCount) const {
    // The test matters for an empty stack too, as 0 - 1 would wrap round to a huge unsigned count.
    return childCount > 1 ? style.Spacing * static_cast<float>(childCount - 1) : 0;
}

float StackLayout::FlexibilityOf(LayoutAxis axis, const LayoutSlot& child) const {
    const bool expands = axis == HorizontalAxis ? style.ExpandWidth : style.ExpandHeight;
    // Expanding acts as a flexibility of at least 1, so a child that asks for 2 keeps its 2.
    return std::max(child.Need.Flexible, expands ? 1.0f : 0.0f);
}

void StackLayout::ArrangeAlong(float room, std::span<LayoutSlot> children) const {
    LayoutNeed total;
    for (const auto& child : children) {
        total.Min += child.Need.Min;
        // `Claim` counts a child that lives on its share by its minimum alone, which leaves more
        // to be shared out.
        total.Preferred += child.Need.Claim();
        total.Flexible += FlexibilityOf(mainAxis, child);
    }
    // Between the two totals all children give way in step: with a minimum of 100, a preferred 200
    // and room for 150, each gets the length halfway between its own two.
    const float granted = InverseLerp(total.Min, total.Preferred, room);
    const float spare = std::max(room - total.Preferred, 0.0f);

    // Flexible children use up the spare room, so none is left for the alignment to shift them by.
    float offset = LeadingOffset(mainAxis, style.Padding, style.Align, total.Flexible > 0 ? 0 : spare);
    for (auto& child : children) {
        child.Offset = offset;
        child.Length = Lerp(child.Need.Min, child.Need.Claim(), granted);
        if (total.Flexible > 0)
            child.Length += spare * FlexibilityOf(mainAxis, child) / total.Flexible;
        offset += child.Length + style.Spacing;
    }
}

void StackLayout::ArrangeAcross(LayoutAxis axis, float room, std::span<LayoutSlot> children) const {
    for (auto& child : children) {
        // With room for 80, a child that needs 20 to 50 gets 50, or all 80 if it is flexible on
        // this axis.
        child.Length = Clamp(room, child.Need.Min, FlexibilityOf(axis, child) > 0 ? room : child.Need.Preferred);
        child.Offset = LeadingOffset(axis, style.Padding, style.Align, room - child.Length);
    }
}

}  // namespace quarne::engine
