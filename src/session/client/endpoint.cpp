/*
 * Converts zone endpoints to text and back, using square brackets to keep the colons of an IPv6
 * host apart from the one before the port.
 */
#include "session/client/endpoint.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "base/text.hpp"

#include <utility>

namespace quarne::session {
namespace {

bool IsBracketed(std::string_view host) {
    return host.starts_with('[') && host.ends_with(']');
}

}  // namespace

std::string FormatEndpoint(const protocol::ZoneEndpoint& endpoint) {
    // "::1" with port 7000 becomes "[::1]:7000"; a host that already has brackets keeps just
    // those.
    const bool needsBrackets = endpoint.Host.find(':') != std::string::npos && !IsBracketed(endpoint.Host);
    return base::Format(needsBrackets ? "[{0}]:{1}" : "{0}:{1}", endpoint.Host, endpoint.Port);
}

protocol::ZoneEndpoint ParseEndpoint(std::string_view endpoint) {
    const auto text = base::Trim(endpoint);
    // The last colon starts the port, except in a bare "[::1]", whose colons all belong to the
    // host.
    const auto colon = IsBracketed(text) ? std::string_view::npos : text.rfind(':');

    auto host = text.substr(0, colon);
    const bool bracketed = IsBracketed(host);
    if (bracketed)
        host = host.substr(1, host.size() - 2);
    // A colon is allowed only inside brackets, so "::1:7000" is refused as ambiguous.
    if (host.empty() || host.find_first_of(bracketed ? " \t/@[]" : " \t/@[]:") != std::string_view::npos)
        throw base::InvalidArgument("endpoint", base::Format("Endpoint '{0}' is not a valid address.", text));

    // A missing or unreadable port becomes 0, which is refused together with values above 65535.
    const auto port = colon == std::string_view::npos ? 0 : base::TryParseInteger(text.substr(colon + 1)).value_or(0);
    if (port == 0 || !std::in_range<std::uint16_t>(port))
        throw base::InvalidArgument("endpoint", "Endpoint port is invalid.");
    return {std::string(host), static_cast<std::uint16_t>(port)};
}

void RequireEndpoint(std::string_view endpoint) {
    if (base::IsBlank(endpoint))
        throw base::InvalidArgument("endpoint", "Endpoint is required.");
}

}  // namespace quarne::session
