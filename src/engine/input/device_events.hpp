#pragma once

#include "base/signal.hpp"

union SDL_Event;

namespace quarne::engine {

/// Service: what the operating system reports. The window raises each event at `FramePhase::PollDevices`.
struct DeviceEvents {
    base::Signal<SDL_Event> Received;
};

}  // namespace quarne::engine
