/*
 * Fills a slot with an item's icon, label and quantity, and turns pointer events into actions, a
 * tooltip and a drag. OnCreate builds the child widgets that Bind later fills, and Clear goes
 * through Bind too. A drag is recorded in one engine-wide handle, which drop targets read through
 * ActiveDrag, while the slot that began it owns the ghost image under the pointer.
 */
#include "ui/items/quarne_item_slot.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/widget_group.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "ui/items/quarne_tooltip.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"
#include "ui/widgets/widget_parts.hpp"

namespace quarne::ui {
namespace {

using engine::Align;

constexpr engine::Vec2 IconSize{52};
constexpr engine::Vec2 GhostSize{72};
constexpr float GhostAlpha = 0.88f;

/// Service: there is one drag for all windows.
struct ItemDrag {
    engine::Handle<QuarneItemSlot> Source;
};

engine::Text& AddCaption(engine::SceneObject& slot, std::string name, float size, Align align) {
    auto& text = FindOrAddChild<engine::Text>(slot, std::move(name));
    text.SetStyle({.Size = size, .Align = align, .Color = QuarneUiTheme::Text, .Wrap = false});
    return text;
}

engine::CanvasRect& CreateGhost(engine::Canvas& canvas, const engine::Asset<engine::Sprite>& sprite) {
    auto& ghost = canvas.Object().AddChild<engine::CanvasImage>("ItemDragGhost",
                                                                sprite ? engine::White : QuarneUiTheme::SurfaceRaised);
    ghost.SetSprite(sprite);
    ghost.SetPreserveAspect(true);
    // The ghost travels under the pointer, where it would otherwise catch the events meant for the
    // drop target beneath.
    ghost.SetHitTarget(false);
    ghost.Object().Add<engine::WidgetGroup>().SetAlpha(GhostAlpha);
    return ghost.GetRect().SetSize(GhostSize).IgnoreLayout();
}

}  // namespace

// Returned by reference, since slots write the handle when a drag begins or ends.
engine::Handle<QuarneItemSlot>& QuarneItemSlot::ActiveDrag(engine::Engine& engine) {
    return engine.Service<ItemDrag>().Source;
}

void QuarneItemSlot::OnCreate() {
    CanvasElement::OnCreate();
    auto& background = SetBackground(Object(), QuarneUiTheme::Surface);
    Object().GetOrAdd<engine::Button>().SetTargetGraphic(&background);  // For its tints and the focus, not for clicks.

    auto& border = FindOrAddChild<engine::CanvasImage>(Object(), "Selection");
    border.SetColor(QuarneUiTheme::Primary);
    border.SetHitTarget(false);
    // Negative insets let the border stick out 2 units on each side of the slot.
    border.GetRect().Stretch(engine::Insets::All(-2));
    selectionBorder = border.Object();
    // First among the siblings, so the icon and the captions are drawn over it.
    selectionBorder->MoveToFirstSibling();
    selectionBorder->SetActive(false);

    icon = FindOrAddChild<engine::CanvasImage>(Object(), "Icon");
    icon->GetRect().Place(Align::Center, {}, IconSize);
    icon->SetPreserveAspect(true);
    icon->SetHitTarget(false);
    icon->SetEnabled(false);

    labelText = AddCaption(Object(), "Label", 13, Align::BottomLeft);
    labelText->GetRect().Span({0, 0}, {1, 0}, {6, 4}, {-6, 24});
    // At the top, since a name may need all of the bottom line.
    quantityText = AddCaption(Object(), "Quantity", 14, Align::TopRight);
    quantityText->GetRect().Stretch(engine::Insets::All(5));
}

// Tooltip and ghost live outside this object, so they would stay visible after the slot is gone.
void QuarneItemSlot::OnDisable() {
    CanvasElement::OnDisable();
    HideTooltip();
    EndDrag();
}

void QuarneItemSlot::Bind(Content content) {
    // Compared before the id is overwritten. Binding item 7 again, say with a new quantity, keeps
    // its drag; going from 7 to 0 ends it.
    if (content.ItemInstanceId != ItemInstanceId)
        EndDrag();
    ItemInstanceId = content.ItemInstanceId;
    SlotId = std::move(content.SlotId);
    // A label alone is enough, so a cleared slot with a caption still counts as occupied.
    Occupied = ItemInstanceId != 0 || content.Icon || !base::IsBlank(content.Label);
    clicked = std::move(content.OnClick);
    secondaryClicked = std::move(content.OnSecondaryClick);
    tooltip = std::move(content.Tooltip);

    icon->SetSprite(content.Icon);
    icon->SetEnabled(content.Icon != nullptr);
    labelText->SetText(content.Label);
    quantityText->SetText(content.Quantity > 1 ? base::Format("×{0}", content.Quantity) : "");
    SetBackground(Object(), Occupied ? QuarneUiTheme::SurfaceRaised : QuarneUiTheme::Surface);

    // The open tooltip still shows the old text. Hiding it first also covers a new text that is
    // blank, for which ShowTooltip does nothing.
    if (QuarneTooltip::IsShownFor(GetEngine(), this)) {
        HideTooltip();
        ShowTooltip();
    }
}

void QuarneItemSlot::Clear(std::string slotLabel) {
    // The id and icon are left at their defaults, which ends a drag of the old item. The kept
    // members are passed as copies, because Bind moves the content into those same members.
    Bind({.SlotId = SlotId,
          .Label = std::move(slotLabel),
          .OnClick = clicked,
          .OnSecondaryClick = secondaryClicked,
          .Tooltip = tooltip});
}

void QuarneItemSlot::SetSelected(bool selected) {
    selectionBorder->SetActive(selected);
}

void QuarneItemSlot::OnClick(const engine::PointerEvent& event) {
    // A copy, because the action may bind the slot anew.
    const auto action = event.Button == engine::PointerButton::Secondary ? secondaryClicked : clicked;
    if (action)
        action(*this);
}

void QuarneItemSlot::OnPointerEnter(const engine::PointerEvent&) {
    ShowTooltip();
}

void QuarneItemSlot::ShowTooltip() {
    if (!base::IsBlank(tooltip))
        QuarneTooltip::Show(GetEngine(), tooltip, &GetRect(), this);
}

void QuarneItemSlot::HideTooltip() {
    // Passing itself as owner leaves a tooltip alone that another slot has shown since.
    QuarneTooltip::Hide(GetEngine(), this);
}

void QuarneItemSlot::OnBeginDrag(const engine::PointerEvent& event) {
    // The id is tested separately because an icon or a label can make a slot occupied without an
    // item.
    if (!Occupied || ItemInstanceId == 0)
        return;
    EndDrag();  // Another finger may hold this slot already.
    ActiveDrag(GetEngine()) = this;
    HideTooltip();
    // Without a canvas the drag still counts, but has no ghost.
    if (auto* canvas = GetRect().GetCanvas())
        dragGhost = CreateGhost(*canvas, icon->GetSprite()).MoveToScreenPoint(event.Position);
}

void QuarneItemSlot::OnDrag(const engine::PointerEvent& event) {
    if (dragGhost && ActiveDrag(GetEngine()) == this)
        dragGhost->MoveToScreenPoint(event.Position);
}

void QuarneItemSlot::EndDrag() {
    // Another slot may have begun a drag in the meantime, and its entry must survive.
    if (auto& active = ActiveDrag(GetEngine()); active == this)
        active = {};
    // The ghost is a child of the canvas, not of the slot, so it has to be destroyed explicitly.
    if (dragGhost)
        dragGhost->Object().Destroy();
}

}  // namespace quarne::ui
