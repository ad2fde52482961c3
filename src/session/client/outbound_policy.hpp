#pragma once

#include "session/client/transport_ports.hpp"

namespace quarne::session {

OutboundPolicy ResolveOutboundPolicy(protocol::MessageKind kind);

/// Whether losing the message before it was even sent is an error, rather than something the next one makes up for.
bool MustNotBeDropped(const OutboundPolicy& policy);

}  // namespace quarne::session
