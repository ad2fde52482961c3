/*
 * Works out a canvas's layout on a temporary tree that mirrors its active rectangles. For each
 * axis, `Measure` gathers needs from the leaves up into `slots`, then `Arrange` lets the groups
 * fill in those slots and writes the results to the rectangles. The vertical round relies on the
 * widths that the horizontal one has assigned.
 */
#include "engine/canvas/layout/layout_pass.hpp"

#include "engine/canvas/graphics/graphic.hpp"

namespace quarne::engine {

void LayoutPass::Run(CanvasRect& root) {
    LayoutPass tree(root, /*inGroup=*/false);
    for (const auto axis : {HorizontalAxis, VerticalAxis}) {
        tree.Measure(axis);
        tree.Arrange(axis, root.Size()[axis]);
    }
}

LayoutPass::LayoutPass(CanvasRect& source, bool inGroup)
    : rect(source), group(source.Object().Get<LayoutGroup>()), placedByParent(inGroup && !source.ignoresLayout) {
    // Must be settled before the children are built, since they learn from it whether they are
    // placed.
    if (group && !group->IsEnabled())
        group = nullptr;
    ForEachChildRect(rect.Object(), [&](CanvasRect& child) { children.push_back({child, group != nullptr}); });
}

void LayoutPass::Measure(LayoutAxis axis) {
    slots.clear();
    for (auto& child : children) {
        // The child goes first, because its `Need` may ask its own group, which reads the child's
        // slots.
        child.Measure(axis);
        if (child.placedByParent)
            slots.push_back({.Need = child.Need(axis)});
    }
}

void LayoutPass::Arrange(LayoutAxis axis, float length) {
    if (group)
        group->Arrange(axis, length, slots);

    // Slots exist only for placed children, in the same order, so the iterator moves on only for
    // those.
    auto slot = slots.begin();
    for (auto& child : children) {
        auto& assignment = child.rect.assigned[axis];
        assignment = {};
        if (child.placedByParent) {
            // Slots count from the top but rectangles from the bottom: in a length of 100, offset
            // 10 and length 30 give position 60.
            assignment = {axis == HorizontalAxis ? slot->Offset : length - slot->Offset - slot->Length, slot->Length};
            ++slot;
        } else if (child.FitsContent(axis)) {
            assignment.Length = child.Need(axis).Preferred;
        }
        child.Arrange(axis, child.rect.SizeWithin(Vec2(length))[axis]);
    }
}

LayoutNeed LayoutPass::Need(LayoutAxis axis) const {
    const auto& request = rect.request;
    const bool horizontal = axis == HorizontalAxis;
    const auto preferred = horizontal ? request.Width : request.Height;
    const auto min = horizontal ? request.MinWidth : request.MinHeight;
    const auto flexible = horizontal ? request.FlexibleWidth : request.FlexibleHeight;

    LayoutNeed need;
    // A fixed size wins over the group, and the group over the graphic. Fitting to content sets
    // the fixed size aside.
    if (const float ownLength = rect.anchoring.Size[axis]; ownLength > 0 && !FitsContent(axis))
        need = {.Min = ownLength, .Preferred = ownLength};
    else if (group)
        need = group->Measure(axis, slots);
    else if (auto* graphic = rect.Object().Get<Graphic>(); graphic && !preferred)
        need.Preferred = graphic->PreferredLength(axis);

    // A requested minimum also lifts the preferred length: 50 with a minimum of 80 becomes 80.
    // This keeps `Min` from exceeding `Preferred`.
    need.Preferred = std::max(preferred.value_or(need.Preferred), min.value_or(0));
    need.Min = min.value_or(std::min(need.Min, need.Preferred));
    need.Flexible = flexible.value_or(0);
    // Applies to widths only, so a flexible height still claims its preferred length.
    need.LivesOnShare = horizontal && need.Flexible > 0 && !preferred;
    return need;
}

bool LayoutPass::FitsContent(LayoutAxis axis) const {
    return rect.fit == Fit::Both || rect.fit == (axis == HorizontalAxis ? Fit::Width : Fit::Height);
}

}  // namespace quarne::engine
