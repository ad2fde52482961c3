/*
 * Places a dropdown's open list once, on the first late update that sees it. The control's corners
 * are taken through screen space into the space of the list's parent, where PlaceList chooses
 * side, size and position.
 */
#include "ui/settings/settings_dropdown_positioner.hpp"

#include "engine/canvas/canvas_rect.hpp"
#include "engine/canvas/widgets/dropdown.hpp"

#include <algorithm>

namespace quarne::ui {

using namespace engine;

namespace {

constexpr float MinWidth = 220;
constexpr float MinHeight = 48;
constexpr float MaxHeight = 320;
/// With this much room below, a list scrolls there rather than open above.
constexpr float ComfortableHeight = 140;
constexpr float EdgeMargin = 12;
constexpr float ControlGap = 4;

}  // namespace

void SettingsDropdownPositioner::Initialize(Dropdown& target) {
    dropdown = target;
}

void SettingsDropdownPositioner::OnEnable() {
    // A target given through Initialize beforehand is kept.
    if (!dropdown)
        dropdown = Object().Get<Dropdown>();
}

Rect SettingsDropdownPositioner::PlaceList(const Rect& canvas, const Rect& control, float listHeight) {
    const Rect area = Insets::All(EdgeMargin).Shrink(canvas);
    const float wanted = std::clamp(listHeight, MinHeight, MaxHeight);
    const float roomAbove = area.Max().y - control.Max().y;
    const float roomBelow = control.Position.y - area.Position.y;
    // With y upwards, a canvas 600 high and a control from 100 to 150, there is 438 above and 88
    // below. A 400 high list wants 320; 140 exceeds 88, so it opens above.
    const bool above = std::min({wanted, ComfortableHeight, roomAbove}) > roomBelow;

    const Vec2 size{std::max(control.Size.x, MinWidth), std::min(wanted, above ? roomAbove : roomBelow)};
    // The left margin wins if the list is too wide for both.
    const float left = std::max(area.Position.x, std::min(control.Position.x, area.Max().x - size.x));
    const float bottom = above ? control.Max().y + ControlGap : control.Position.y - ControlGap - size.y;
    return {{left, bottom}, size};
}

void SettingsDropdownPositioner::OnLateUpdate() {
    auto* list = dropdown ? dropdown->List() : nullptr;
    // A newly opened list is a different object, so it is placed afresh.
    if (!list || placedList == list)
        return;
    placedList = list;

    const auto& canvas = *list->ParentRect();
    const Rect onScreen = dropdown->GetRect().ScreenBounds();
    const Rect control = RectBetween(canvas.ToLocal(onScreen.Position), canvas.ToLocal(onScreen.Max()));
    const Rect place = PlaceList(canvas.LocalBounds(), control, list->Size().y);
    list->Place(PointOf(Align::Center), PointOf(Align::BottomLeft), place.Position, place.Size);
    list->Object().MoveToLastSibling();
}

}  // namespace quarne::ui
