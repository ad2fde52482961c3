#pragma once

#include "engine/canvas/canvas_element.hpp"

#include <span>

namespace quarne::engine {

/// An index into a `Vec2`.
using LayoutAxis = int;
inline constexpr LayoutAxis HorizontalAxis = 0;
inline constexpr LayoutAxis VerticalAxis = 1;

/// The room that something needs along one axis.
struct LayoutNeed {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;
    /// Asks for a share and names no size, so that a long text neither widens its column nor squeezes the others.
    bool LivesOnShare = false;

    /// What it gets before the rest is shared out.
    float Claim() const { return LivesOnShare ? Min : Preferred; }
};

/// A child along one axis: what it needs, and what its group gives it.
struct LayoutSlot {
    LayoutNeed Need;
    /// From the group's left or top edge.
    float Offset = 0;
    float Length = 0;
};

/// Sizes and places the active children of its object, by their `SizeRequest`s. All widths are settled before any
/// height, since wrapped text needs its width to know its height.
class LayoutGroup : public CanvasElement {
public:
    virtual LayoutNeed Measure(LayoutAxis axis, std::span<const LayoutSlot> children) const = 0;
    virtual void Arrange(LayoutAxis axis, float length, std::span<LayoutSlot> children) const = 0;

protected:
    /// Where content begins, from the left or top edge, when it leaves `freeRoom` of the padded area unused.
    static float LeadingOffset(LayoutAxis axis, const Insets& padding, Align align, float freeRoom);
};

}  // namespace quarne::engine
