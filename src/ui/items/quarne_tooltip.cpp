/*
 * Shows a single text panel beside the pointer for whichever caller asked last. Show finds or
 * creates the instance, records the owner, sets the text and lays the panel out; the late update
 * then moves it each frame while it is active. Hide and IsShownFor only look for an existing
 * instance and never create one.
 */
#include "ui/items/quarne_tooltip.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/events/pointers.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/singleton.hpp"
#include "ui/widgets/quarne_ui_theme.hpp"
#include "ui/widgets/widget_parts.hpp"

namespace quarne::ui {
namespace {

using engine::Vec2;

constexpr int OwnCanvasOrder = 32760;
/// Pixels from the pointer to the panel's top left corner.
constexpr Vec2 PointerOffset{18, -18};

/// Takes back whatever sticks out over each of the four edges.
Vec2 ShiftOntoScreen(const engine::Rect& bounds, Vec2 screenSize) {
    // A panel from x 1700 to 2000 on a screen 1920 wide gets a shift of -80; one that begins at
    // -10 gets +10.
    return glm::max(-bounds.Position, 0.0f) - glm::max(bounds.Max() - screenSize, 0.0f);
}

}  // namespace

void QuarneTooltip::Show(engine::Engine& engine, std::string_view value, const engine::CanvasRect* anchor,
                         Owner requestedOwner) {
    auto& tooltip = EnsureInstance(engine, anchor ? anchor->GetCanvas() : nullptr);
    tooltip.owner = requestedOwner ? requestedOwner : anchor;
    tooltip.text->SetText(value);
    tooltip.panel->Object().SetActive(true);
    // Laid out at once, so that FollowPointer measures the size of the new text and not of the
    // previous one.
    tooltip.panel->LayOutNow();
}

void QuarneTooltip::Hide(engine::Engine& engine, Owner requestedOwner) {
    auto* tooltip = engine::FindSingleton<QuarneTooltip>(engine);
    // The owners are compared only when both are known; a call without an owner hides the panel
    // whoever showed it.
    if (!tooltip || (requestedOwner && tooltip->owner && tooltip->owner != requestedOwner))
        return;
    tooltip->owner = nullptr;
    if (tooltip->panel)
        tooltip->panel->Object().SetActive(false);
}

bool QuarneTooltip::IsShownFor(const engine::Engine& engine, Owner candidate) {
    const auto* tooltip = engine::FindSingleton<QuarneTooltip>(engine);
    return tooltip && candidate && tooltip->owner == candidate;
}

QuarneTooltip& QuarneTooltip::EnsureInstance(engine::Engine& engine, engine::Canvas* preferredCanvas) {
    if (auto* existing = engine::FindSingleton<QuarneTooltip>(engine))
        return *existing;
    auto& object = CreateOnAnyCanvas(engine, "QuarneTooltip", preferredCanvas);
    // No parent means that no canvas was found, so the object becomes a canvas itself, with a high
    // order to lie above others.
    if (!object.Parent())
        object.Add<engine::Canvas>(engine::CanvasStyle{.Order = OwnCanvasOrder, .Reference = std::nullopt});
    return object.Add<QuarneTooltip>();
}

void QuarneTooltip::OnCreate() {
    CanvasElement::OnCreate();
    if (!engine::ClaimSingleton(*this))
        return;
    auto& background = AddPopupPanel(Object());
    background.SetHitTarget(false);  // At the screen's edge it comes to lie under the pointer.
    panel = background.GetRect();

    auto& card = background.Object();
    card.Add<engine::VerticalLayout>(engine::StackStyle{.Padding = engine::Insets::Sides(12, 8)});
    text = card.AddChild<engine::Text>("Text", "", engine::TextStyle{.Size = 15, .Color = QuarneUiTheme::Text});
    text->GetRect().Request({.Width = 300, .MinWidth = 120});
    // Only the card is switched off, not this component's object, so the late update keeps running
    // and Show can switch the card on.
    card.SetActive(false);
}

void QuarneTooltip::FollowPointer() {
    if (!panel->Object().IsActiveSelf())
        return;
    const Vec2 corner = Service<engine::Pointers>().Position() + PointerOffset;
    const Vec2 size = panel->ScreenBounds().Size;
    // The corner is the top left and y grows upwards, so the rectangle starts one height lower: a
    // corner at y 482 and a height of 60 give 422.
    const engine::Rect wanted{.Position = corner - Vec2(0, size.y), .Size = size};
    panel->MoveToScreenPoint(corner + ShiftOntoScreen(wanted, Service<engine::Screen>().Size));
}

}  // namespace quarne::ui
