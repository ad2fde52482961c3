/*
 * Builds an ordered list of endpoints and walks through it once. Start refills the list, Advance
 * takes the next entry, and Succeed remembers the current one, which survives later calls of
 * Start.
 */
#include "session/runtime/auth_endpoint_plan.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "session/client/endpoint.hpp"
#include "session/runtime/host_resolver.hpp"

#include <algorithm>

namespace quarne::session {

void AuthEndpointPlan::Start(const protocol::ZoneEndpoint& configured,
                             const std::optional<std::string>& resolvedAddress) {
    candidates.clear();
    tried = 0;
    current.clear();
    running = true;

    Add(lastSuccessful);
    if (resolvedAddress)
        Add(FormatEndpoint({*resolvedAddress, configured.Port}));
    // A literal address is put into its parsed form, so that it compares equal to the same
    // resolved address and is not listed twice.
    if (const std::string host(base::Trim(configured.Host)); !host.empty())
        Add(FormatEndpoint({TryParseIpAddress(host).value_or(host), configured.Port}));
}

bool AuthEndpointPlan::Advance() {
    running = running && HasAnother();
    // The counter moves past the entry taken, so after the first of three Progress gives "1/3".
    if (running)
        current = candidates[tried++];
    return running;
}

void AuthEndpointPlan::Succeed() {
    if (!current.empty())
        lastSuccessful = current;
    Stop();
}

std::string AuthEndpointPlan::Progress() const {
    return base::Format("{0}/{1}", tried, candidates.size());
}

void AuthEndpointPlan::Add(std::string candidate) {
    const auto isSame = [&](const std::string& listed) { return base::EqualsIgnoreCase(listed, candidate); };
    // The remembered endpoint is empty until a first success, and is then skipped here.
    if (!candidate.empty() && std::ranges::none_of(candidates, isSame))
        candidates.push_back(std::move(candidate));
}

}  // namespace quarne::session
