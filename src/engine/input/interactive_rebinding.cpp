/*
 * Searches the events of each refreshed frame for the first control that cancels the request or
 * suits its device and kind. `ControlWorkedBy` turns an event into a control, and `Finish`
 * consumes the press, stops listening and reports the result.
 */
#include "engine/input/interactive_rebinding.hpp"

#include "engine/input/input.hpp"

namespace quarne::engine {

namespace {

constexpr float DeliberatePush = 0.5f;

}  // namespace

InteractiveRebinding::InteractiveRebinding(Input& devices, Request wanted)
    : input(devices), request(std::move(wanted)), frames(input.Refreshed.Subscribe([this] { Inspect(); })) {}

void InteractiveRebinding::Inspect() {
    const bool wantsButton = request.Kind == InputActionKind::Button;
    for (const auto& event : input.Events()) {
        const auto worked = ControlWorkedBy(event);
        if (!worked)
            continue;
        // The cancelling control is accepted from any device and of either kind. Nothing may touch
        // this object after `Finish`.
        if (*worked == request.CancelWith || (DeviceOf(*worked) == request.Device && IsButton(*worked) == wantsButton))
            return Finish(*worked);
    }
}

std::optional<Control> InteractiveRebinding::ControlWorkedBy(const InputEvent& event) const {
    // Asking for a press leaves out the repeats of a key that was held before this frame.
    if (const auto* key = std::get_if<KeyEvent>(&event); key && input.WasPressed(key->Code))
        return key->Code;
    if (const auto* button = std::get_if<GamepadButtonEvent>(&event); button && button->Down)
        return button->Button;
    const auto* stick = std::get_if<GamepadStickEvent>(&event);
    if (stick && glm::length(stick->Deflection) >= DeliberatePush)
        return stick->Stick;
    return std::nullopt;
}

void InteractiveRebinding::Finish(Control worked) {
    if (const auto* key = std::get_if<Key>(&worked))
        input.Consume(*key);
    if (const auto* button = std::get_if<GamepadButton>(&worked))
        input.Consume(*button);

    frames.Reset();
    // The callback is moved to a local, because it would otherwise be destroyed together with
    // `request` while it runs.
    const auto finished = std::move(request.Finished);
    finished(worked == request.CancelWith ? std::nullopt : std::optional(worked));
}

}  // namespace quarne::engine
