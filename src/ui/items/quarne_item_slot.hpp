#pragma once

#include "engine/assets/asset.hpp"
#include "engine/canvas/canvas_element.hpp"
#include "engine/canvas/events/pointer_handlers.hpp"

namespace quarne::engine {
class CanvasImage;
struct Sprite;
class Text;
}  // namespace quarne::engine

namespace quarne::ui {

/// Shows one item, reports clicks, has a tooltip, and can be dragged to a `QuarneDropTarget`.
class QuarneItemSlot final : public engine::CanvasElement,
                             public engine::HoverHandler,
                             public engine::PressHandler,
                             public engine::DragHandler {
public:
    using Action = std::function<void(QuarneItemSlot&)>;

    struct Content {
        /// 0 for no item; only an item can be dragged.
        std::uint64_t ItemInstanceId = 0;
        /// The window's own name for the slot.
        std::string SlotId;
        std::string Label;
        engine::Asset<engine::Sprite> Icon;
        /// Shown from 2 on.
        std::uint32_t Quantity = 0;
        /// For every button but the right one.
        Action OnClick;
        Action OnSecondaryClick;
        std::string Tooltip;
    };

    /// The slot whose item is being dragged, if any.
    static engine::Handle<QuarneItemSlot>& ActiveDrag(engine::Engine& engine);

    /// Ends a drag from this slot when it now holds another item.
    void Bind(Content content);
    /// Takes the item away, and keeps the slot's id, actions and tooltip.
    void Clear(std::string slotLabel = "Пусто");
    void SetSelected(bool selected);

    // `Bind` sets these. Writing one changes nothing that is shown.
    std::uint64_t ItemInstanceId = 0;
    std::string SlotId;
    /// Whether it has an item, an icon or a label.
    bool Occupied = false;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnClick(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent&) override { HideTooltip(); }
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent&) override { EndDrag(); }

    void ShowTooltip();
    void HideTooltip();
    void EndDrag();

    Action clicked;
    Action secondaryClicked;
    std::string tooltip;
    engine::Handle<engine::CanvasImage> icon;
    engine::Handle<engine::Text> labelText;
    engine::Handle<engine::Text> quantityText;
    engine::Handle<engine::SceneObject> selectionBorder;
    engine::Handle<engine::CanvasRect> dragGhost;
};

}  // namespace quarne::ui
