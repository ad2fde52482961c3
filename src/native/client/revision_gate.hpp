#pragma once

#include "native/zelto_network.h"
#include "protocol/records/zone.hpp"

#include <optional>

namespace quarne::native {

/// What the client has installed, to be compared with what a zone requires. A 0 or an empty text is not compared.
struct RevisionGate {
    std::uint64_t ContentRevision = 0;
    std::string ContentChecksum;
    std::uint64_t WorldRevision = 0;
    std::string WorldChecksum;
    std::uint16_t MapPackageVersion = 0;
    std::string MapChecksum;
    std::uint32_t LastMismatch = 0;

    /// The event that tells the caller to update, if it must.
    std::optional<NativeClientEvent> Check(const protocol::ZoneAccepted& zone);
    NativeRevisionGateInfo Info() const;
};

}  // namespace quarne::native
