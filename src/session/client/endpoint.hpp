#pragma once

#include "protocol/records/auth.hpp"

namespace quarne::session {

/// "host:port", with an IPv6 host in square brackets.
std::string FormatEndpoint(const protocol::ZoneEndpoint& endpoint);

/// The reverse; the host comes without brackets. Raises `InvalidArgument` for "endpoint".
protocol::ZoneEndpoint ParseEndpoint(std::string_view endpoint);

/// Raises `InvalidArgument` for a blank one.
void RequireEndpoint(std::string_view endpoint);

}  // namespace quarne::session
