#pragma once

#include "engine/scene/scene_object.hpp"

#include <span>

namespace quarne::engine {
class Widget;
}

/// Helps a window to be worked by keyboard and gamepad.
namespace quarne::ui::QuarneUiNavigation {

/// Selects the first usable control on or below the root, if there is one.
void SelectFirst(engine::SceneObject& root);
/// The selection, if it is on or below the root.
engine::Handle<engine::SceneObject> RememberSelection(engine::SceneObject& root);
/// Falls back to `SelectFirst` when what was remembered is gone or hidden.
void RestoreSelection(engine::SceneObject& root, const engine::Handle<engine::SceneObject>& remembered);

/// Links the controls as a grid that is filled row by row and does not wrap round. A null leaves its cell empty.
void ConfigureGrid(std::span<engine::Widget* const> controls, int columns);

}  // namespace quarne::ui::QuarneUiNavigation
