#pragma once

#include "engine/scene/math.hpp"

#include <SDL_events.h>
#include <array>
#include <map>
#include <memory>

namespace quarne::engine {

class Input;

/// Opens gamepads as they are plugged in and reports them all as one.
class Gamepads {
public:
    /// A system without gamepad support gets one warning and no gamepads.
    explicit Gamepads(Input& target);
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;
    ~Gamepads();

    /// Ignores what is no gamepad event.
    void Handle(const SDL_Event& event);

private:
    using Controller = std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>;

    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    void HandleButton(const SDL_ControllerButtonEvent& event);
    void HandleAxis(const SDL_ControllerAxisEvent& event);

    Input& input;
    bool supported;
    std::map<SDL_JoystickID, Controller> controllers;
    /// The system reports one axis at a time.
    std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
};

}  // namespace quarne::engine
