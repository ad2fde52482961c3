#pragma once

#include <functional>

namespace quarne::engine {
class SceneObject;
}

namespace quarne::shell {
struct DesktopControlsSettings;
}

/// The cards of the controls screen. Options go into `controls`, and bindings are stored at once.
namespace quarne::ui {

void BuildKeyboardTab(engine::SceneObject& content, shell::DesktopControlsSettings& controls,
                      const std::function<void()>& changed);
void BuildGamepadTab(engine::SceneObject& content, shell::DesktopControlsSettings& controls,
                     const std::function<void()>& changed);

}  // namespace quarne::ui
