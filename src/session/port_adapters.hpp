#pragma once

#include "ports/client_runtime_port_bundle.hpp"
#include "session/adapters/zelto_local_player_network_adapter.hpp"
#include "session/adapters/zelto_replication_network_adapter.hpp"

/// An adapter forwards one port to the runtime's session, which it shares: it may outlive the runtime, and then
/// answers as a session that never signed in. The local player's and the views' adapters are made where they are used.
namespace quarne::session::ClientRuntimePortFactory {

/// Raises `InvalidArgument` for a runtime that is already destroyed.
ports::ClientRuntimePortBundle Create(const ZeltoClientRuntime& runtime);

}  // namespace quarne::session::ClientRuntimePortFactory
