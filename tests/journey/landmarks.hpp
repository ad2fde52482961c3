#pragma once

#include "engine/scene/engine.hpp"
#include "engine/scene/math.hpp"

namespace quarne::tests {

/// Where things are in a client's window, in pixels.
struct Landmarks {
    engine::Vec2 Register;

    // On the phone only.
    engine::Vec2 Joystick, JoystickTop;

    // On the desktop only.
    /// The chest of a player who stands at `NeighbourOffset` from the spawn point.
    engine::Vec2 Neighbour;
    engine::Vec2 FirstSlot, LastSlot;
    engine::Vec2 FirstBuildEntry;
    engine::Vec2 Settings, VSync, Apply;
    engine::Vec2 ReturnToMenu, Exit, Confirm;
};

/// In metres: to the right and ahead.
inline constexpr engine::Vec3 NeighbourOffset{1, 0, 3};

/// Finds them by taking a client in this process through the same screens.
Landmarks Survey(engine::DeviceKind device, engine::Int2 windowSize);

}  // namespace quarne::tests
