#pragma once

#include "engine/scene/scene_object.hpp"

#include <optional>

namespace quarne::engine {
class WidgetGroup;
}

namespace quarne::screens {

class SingleFingerControl;

/// The phone's joystick, look area and buttons, which feed `player::AndroidMobileInput`. They vanish, and feed
/// nothing, while any layer of the interface is open.
class MobileGameplayControls final : public engine::Component {
public:
    /// Empty on a desktop. Controls that exist are returned as they are.
    static engine::Handle<MobileGameplayControls> Create(engine::Engine& engine);

    /// Destroys the controls and clears what they have fed.
    void Release() { Object().Destroy(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SetInputActive(bool active);

    engine::WidgetGroup* group = nullptr;
    SingleFingerControl* lookSurface = nullptr;
    SingleFingerControl* joystick = nullptr;
    /// Empty until the first frame after the controls were enabled.
    std::optional<bool> inputActive;
};

}  // namespace quarne::screens
