#pragma once

#include "sandbox/zone/world.hpp"

namespace quarne::sandbox {

/// Carries out one message of an admitted client, and queues the answer or the refusal on its link.
void HandleRequest(World& world, ZoneSession& session, const native::Arrival& arrival);

}  // namespace quarne::sandbox
