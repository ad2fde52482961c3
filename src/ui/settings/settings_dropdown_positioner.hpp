#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace quarne::engine {
class CanvasRect;
class Dropdown;
}  // namespace quarne::engine

namespace quarne::ui {

/// Keeps a dropdown's list inside the canvas and on top of it. The list is placed before it is first drawn.
class SettingsDropdownPositioner final : public engine::Component {
public:
    void Initialize(engine::Dropdown& target);

    /// Where a list of that height goes: below the control unless there is too little room. All in one space.
    static engine::Rect PlaceList(const engine::Rect& canvas, const engine::Rect& control, float listHeight);

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    engine::Handle<engine::Dropdown> dropdown;
    engine::Handle<engine::CanvasRect> placedList;
};

}  // namespace quarne::ui
