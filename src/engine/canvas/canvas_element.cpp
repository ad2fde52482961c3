/*
 * Looks up the object's rectangle on first use, keeps it, and sends changes through it.
 */
#include "engine/canvas/canvas_element.hpp"

namespace quarne::engine {

CanvasRect& CanvasElement::GetRect() const {
    if (!ownRect)
        ownRect = &RectOf(Object());
    return *ownRect;
}

void CanvasElement::Invalidate(CanvasChange change) const {
    GetRect().Invalidate(change);
}

}  // namespace quarne::engine
