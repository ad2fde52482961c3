/*
 * Resolves the authentication host on a worker task and reports the outcome through one callback.
 * Begin either finishes at once or starts the task, and Poll must then be called regularly to
 * collect the result or notice the timeout. Failures do not reach the caller as errors: they are
 * published and reported as a missing address.
 */
#include "session/runtime/auth_host_lookup.hpp"

#include "base/type_name.hpp"
#include "engine/scene/engine.hpp"
#include "session/runtime/session_context.hpp"

#include <algorithm>

namespace quarne::session {
namespace {

constexpr double LookupSeconds = 3;

// The list must not be empty, since the fallback is its first entry. A colon marks an IPv6
// address, as IPv4 text has none.
const std::string& PreferIpv4(const std::vector<std::string>& addresses) {
    const auto ipv4 = std::ranges::find_if(addresses, [](const auto& text) { return text.find(':') == text.npos; });
    return ipv4 == addresses.end() ? addresses.front() : *ipv4;
}

}  // namespace

void AuthHostLookup::Begin(const protocol::ZoneEndpoint& endpoint) {
    // Dropping the earlier task first keeps its result from being reported for the new host.
    Abandon();
    host = endpoint.Host;
    if (const auto literal = TryParseIpAddress(host)) {
        context.Publish("Auth endpoint is already a literal IP: {0}:{1}", *literal, endpoint.Port);
        // The callback runs before Begin returns, so the caller must be ready for it by then.
        return finished(literal);
    }

    try {
        // The resolver and the name are copied into the task, because an abandoned lookup may
        // still run after the next Begin has changed the host.
        task = context.Engine.Tasks().Run(
            [resolve = context.Settings.ResolveHost, name = host](const std::stop_token&) { return resolve(name); });
    } catch (const std::exception& error) {
        return finished(FallBack("Unable to start auth DNS resolution for {0}", error.what()));
    }
    expiresAt = context.Now() + LookupSeconds;
    context.Deadline.ShowStage(base::Format("resolve auth {0}:{1}", host, endpoint.Port));
    context.Publish("DNS: resolving {0} before native transport connect (timeout={1}s)", host, LookupSeconds);
}

void AuthHostLookup::Poll() {
    // Completion is tested before the time, so a result that is ready at a late poll still counts.
    if (task.IsDone()) {
        finished(TakeAddress());
    } else if (task && context.Now() >= expiresAt) {
        // The task is dropped before the callback, so the next Poll does not report the timeout
        // again, and a lookup begun by the callback is not thrown away.
        Abandon();
        finished(FallBack("DNS timeout while resolving auth host {0}"));
    }
}

std::optional<std::string> AuthHostLookup::TakeAddress() {
    try {
        const auto addresses = task.Take();
        if (addresses.empty())
            return FallBack("DNS returned no addresses for auth host {0}");
        const auto& address = PreferIpv4(addresses);
        context.Publish("DNS resolved: {0} -> {1}", host, address);
        return address;
    } catch (const base::Cancelled&) {
        return FallBack("DNS resolution for auth host {0} was cancelled");
    } catch (const std::exception& error) {
        return FallBack("DNS resolution failed for auth host {0}", base::DescribeError(error));
    }
}

/// `problem` is a pattern that takes the host.
std::nullopt_t AuthHostLookup::FallBack(std::string_view problem, std::string_view detail) const {
    // The pattern is filled with the host first and passed on as an argument, so braces in the
    // detail are not taken for placeholders.
    context.Publish("{0}; falling back to configured hostname transport{1}{2}", base::Format(problem, host),
                    detail.empty() ? "." : ": ", detail);
    return std::nullopt;
}

}  // namespace quarne::session
