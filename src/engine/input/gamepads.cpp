/*
 * Turns SDL controller events into events pushed to Input. Handle sorts them by type: arrivals and
 * removals maintain the map of open controllers, while buttons and axes are translated to this
 * engine's names. All controllers feed the same Input and share one array of axis values, so they
 * act as a single gamepad. Its presence is reported when the first one opens and when the last one
 * closes.
 */
#include "engine/input/gamepads.hpp"

#include "base/log.hpp"
#include "engine/input/input.hpp"

#include <SDL.h>

namespace quarne::engine {

namespace {

// The gap keeps a trigger that hovers half way from chattering.
constexpr float TriggerDown = 0.5f;
constexpr float TriggerUp = 0.375f;

// The triggers are not in this table because SDL reports them as axes; HandleAxis makes buttons of
// them.
constexpr std::pair<SDL_GameControllerButton, GamepadButton> Buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStickPress},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};

bool StartGamepadSupport() {
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");  // By place, not by what is printed on them.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        return true;
    base::LogWarning("Gamepads are not available: {0}", SDL_GetError());
    return false;
}

}  // namespace

Gamepads::Gamepads(Input& target) : input(target), supported(StartGamepadSupport()) {}

Gamepads::~Gamepads() {
    // The controllers must be closed while the subsystem is still running, so the map is emptied
    // before it quits.
    controllers.clear();
    if (supported)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Handle(const SDL_Event& event) {
    switch (event.type) {
    // SDL puts a device index in the added event but an instance id in the removed one, which is
    // why Open and Close take different arguments.
    case SDL_CONTROLLERDEVICEADDED: return Open(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return Close(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return HandleButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return HandleAxis(event.caxis);
    default: return;
    }
}

void Gamepads::Open(int deviceIndex) {
    Controller controller(SDL_GameControllerOpen(deviceIndex), SDL_GameControllerClose);
    if (!controller)
        return base::LogWarning("Unable to open a gamepad: {0}", SDL_GetError());
    if (controllers.empty())
        input.Push(GamepadPresenceEvent{true});
    // The instance id is the key because removal events carry it. If the id is already in the map,
    // nothing is moved into it and the handle just opened is released on return.
    controllers.try_emplace(SDL_JoystickGetDeviceInstanceID(deviceIndex), std::move(controller));
}

void Gamepads::Close(SDL_JoystickID id) {
    // Stops for an id that was never opened, and also while another controller remains.
    if (controllers.erase(id) == 0 || !controllers.empty())
        return;
    // Clears the last values so that a controller connected later does not start with a stale
    // stick position.
    axes.fill(0);
    input.Push(GamepadPresenceEvent{false});
}

void Gamepads::HandleButton(const SDL_ControllerButtonEvent& event) {
    for (const auto& [theirs, ours] : Buttons) {
        if (theirs == event.button)
            input.Push(GamepadButtonEvent{ours, event.state == SDL_PRESSED});
    }
}

void Gamepads::HandleAxis(const SDL_ControllerAxisEvent& event) {
    if (event.axis >= axes.size())
        return;
    // The lowest raw value, -32768, divided by 32767 falls just below -1, hence the clamp.
    const float value = axes[event.axis] = Clamp(event.value / float{SDL_JOYSTICK_AXIS_MAX}, -1, 1);

    const auto reportStick = [&](GamepadStick stick, SDL_GameControllerAxis right, SDL_GameControllerAxis down) {
        // An event carries one axis, so the other half of the stick comes from the stored values.
        // SDL counts downwards as positive; the sign is turned to make up positive.
        if (event.axis == right || event.axis == down)
            input.Push(GamepadStickEvent{stick, {axes[right], -axes[down]}});
    };
    const auto reportTrigger = [&](GamepadButton trigger, SDL_GameControllerAxis axis) {
        // A value inside the gap pushes nothing, so the last state stands. A pull to 0.6 reports
        // down, easing to 0.45 reports nothing, and 0.3 reports up.
        if (event.axis == axis && (value >= TriggerDown || value <= TriggerUp))
            input.Push(GamepadButtonEvent{trigger, value >= TriggerDown});
    };
    reportStick(GamepadStick::Left, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    reportStick(GamepadStick::Right, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    reportTrigger(GamepadButton::LeftTrigger, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    reportTrigger(GamepadButton::RightTrigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
}

}  // namespace quarne::engine
