#pragma once

#include "engine/scene/engine.hpp"

namespace quarne::app {

/// The whole client, from its command line to its exit status.
int RunClient(int argumentCount, const char* const* arguments, engine::DeviceKind device);

}  // namespace quarne::app
