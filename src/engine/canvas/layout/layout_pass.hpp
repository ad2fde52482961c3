#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/layout/layout_group.hpp"

namespace quarne::engine {

/// Visits the active rectangles next below an object that belong to the same canvas. It looks through objects that
/// have none.
void ForEachChildRect(const SceneObject& object, auto&& visit) {
    for (const auto* child : object.Children()) {
        if (!child->IsActiveInHierarchy() || child->Get<Canvas>())
            continue;
        if (auto* rect = child->Get<CanvasRect>())
            visit(*rect);
        else
            ForEachChildRect(*child, visit);
    }
}

/// One working-out of a canvas's layout: needs are summed from the leaves up, then room is dealt from the root down.
class LayoutPass {
public:
    static void Run(CanvasRect& root);

private:
    LayoutPass(CanvasRect& source, bool inGroup);

    void Measure(LayoutAxis axis);
    void Arrange(LayoutAxis axis, float length);
    LayoutNeed Need(LayoutAxis axis) const;
    bool FitsContent(LayoutAxis axis) const;

    CanvasRect& rect;
    const LayoutGroup* group;
    bool placedByParent;
    std::vector<LayoutPass> children;
    /// For the children that the group places, along the axis in hand.
    std::vector<LayoutSlot> slots;
};

}  // namespace quarne::engine
