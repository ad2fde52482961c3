#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::engine {

/// Fades, locks or lets the pointer through everything on and below its object.
class WidgetGroup final : public CanvasElement {
public:
    float Alpha() const { return alpha; }
    /// Clamped to [0, 1]. An invisible group still takes the pointer.
    void SetAlpha(float value) { Assign(alpha, Clamp01(value), CanvasChange::Placement); }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { Assign(blocksPointer, value, CanvasChange::Placement); }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

}  // namespace quarne::engine
