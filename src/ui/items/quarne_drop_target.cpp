/*
 * Receives a dragged item slot and tints its own image while the slot hovers. Entering asks the
 * accept callback for the colour and remembers the one it covers; leaving, dropping or disabling
 * restores it. A drop asks the callback again before the action runs.
 */
#include "ui/items/quarne_drop_target.hpp"

#include "engine/canvas/graphics/canvas_image.hpp"
#include "ui/items/quarne_item_slot.hpp"

namespace quarne::ui {

void QuarneDropTarget::Configure(std::string targetId, std::function<bool(QuarneItemSlot&)> canAccept,
                                 std::function<void(QuarneItemSlot&)> onDrop) {
    TargetId = std::move(targetId);
    accepts = std::move(canAccept);
    dropped = std::move(onDrop);
}

void QuarneDropTarget::OnPointerEnter(const engine::PointerEvent&) {
    auto* dragged = QuarneItemSlot::ActiveDrag(GetEngine()).Get();
    auto* background = Object().Get<engine::CanvasImage>();
    if (!dragged || !background)
        return;
    // A highlight still on must end first, or its tint would be remembered as the covered colour.
    EndHighlight();
    highlight = Highlight{.Shown = Accepts(*dragged) ? ValidColor : InvalidColor, .Covered = background->GetColor()};
    background->SetColor(highlight->Shown);
}

void QuarneDropTarget::OnDrop(const engine::PointerEvent&) {
    EndHighlight();
    auto* dragged = QuarneItemSlot::ActiveDrag(GetEngine()).Get();
    // A copy, because the action may configure the target anew.
    if (const auto action = dropped; dragged && Accepts(*dragged) && action)
        action(*dragged);
}

void QuarneDropTarget::EndHighlight() {
    // Emptying the state here makes a second call harmless, such as an exit after a drop.
    const auto ended = std::exchange(highlight, std::nullopt);
    auto* background = Object().Get<engine::CanvasImage>();
    // A colour that the image's owner has set in the meantime stays.
    if (ended && background && background->GetColor() == ended->Shown)
        background->SetColor(ended->Covered);
}

}  // namespace quarne::ui
