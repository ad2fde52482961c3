/*
 * Turns a host into numeric address text by two routes. A literal address is parsed and rewritten
 * on the spot, while a name goes through the system resolver, which may block.
 */
#include "session/runtime/host_resolver.hpp"

#include "base/errors.hpp"

#include <arpa/inet.h>
#include <array>
#include <memory>
#include <netdb.h>

namespace quarne::session {

std::optional<std::string> TryParseIpAddress(std::string_view host) {
    // Brackets come off as a pair, so "[::1]" is read as "::1", while "[::1" stays whole and fails
    // to parse.
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    for (const int family : {AF_INET, AF_INET6}) {
        in6_addr address{};
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (inet_pton(family, std::string(host).c_str(), &address) == 1)
            return inet_ntop(family, &address, text.data(), text.size());
    }
    return std::nullopt;
}

std::vector<std::string> ResolveHostAddresses(const std::string& host) {
    // Naming one socket type keeps the resolver from listing an address once per type.
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    if (const int status = getaddrinfo(host.c_str(), nullptr, &hints, &first); status != 0)
        throw base::IoError(gai_strerror(status));
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(first, freeaddrinfo);

    std::vector<std::string> addresses;
    for (const auto* entry = first; entry; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        // An entry that cannot be written as a number is skipped, so the list may come back empty.
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.emplace_back(text.data());
    }
    return addresses;
}

}  // namespace quarne::session
