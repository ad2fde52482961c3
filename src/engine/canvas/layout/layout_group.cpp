/*
 * Turns an alignment into a starting offset, flipping the vertical share because offsets run down
 * from the top.
 */
#include "engine/canvas/layout/layout_group.hpp"

namespace quarne::engine {

float LayoutGroup::LeadingOffset(LayoutAxis axis, const Insets& padding, Align align, float freeRoom) {
    return axis == HorizontalAxis ? padding.Left + freeRoom * PointOf(align).x
                                  : padding.Top + freeRoom * (1 - PointOf(align).y);
}

}  // namespace quarne::engine
