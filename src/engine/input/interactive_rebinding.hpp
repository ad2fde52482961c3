#pragma once

#include "base/signal.hpp"
#include "engine/input/input_action_set.hpp"
#include "engine/input/input_events.hpp"

namespace quarne::engine {

/// Waits, for as long as it lives, until the user works a control that suits an action: a button for a button, a stick
/// for a direction. The press that ends the wait is consumed, so that it does not also work the interface.
class InteractiveRebinding {
public:
    struct Request {
        InputDevice Device = InputDevice::Gamepad;
        InputActionKind Kind = InputActionKind::Button;
        Control CancelWith = GamepadButton::East;
        /// Called once, with nothing when the user cancelled. It may destroy the rebinding.
        std::function<void(std::optional<Control>)> Finished;
    };

    InteractiveRebinding(Input& devices, Request wanted);
    InteractiveRebinding(const InteractiveRebinding&) = delete;
    InteractiveRebinding& operator=(const InteractiveRebinding&) = delete;

private:
    void Inspect();
    std::optional<Control> ControlWorkedBy(const InputEvent& event) const;
    void Finish(Control worked);

    Input& input;
    Request request;
    base::Subscription frames;
};

}  // namespace quarne::engine
