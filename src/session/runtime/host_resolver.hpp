#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarne::session {

/// The standard spelling of an IPv4 or IPv6 address, which may come in square brackets. Nothing for a name.
std::optional<std::string> TryParseIpAddress(std::string_view host);

/// The host's addresses in the resolver's order. It blocks, and raises `IoError`.
std::vector<std::string> ResolveHostAddresses(const std::string& host);

}  // namespace quarne::session
