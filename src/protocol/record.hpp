#pragma once

#include "base/uuid.hpp"
#include "protocol/message_kind.hpp"
#include "protocol/protocol_constants.hpp"
#include "protocol/wire_enums.hpp"

#include <string>
#include <vector>

/// What every record is made of. A record lists its fields once, in wire order, in `Describe(self, wire)`; given a
/// `WireWriter` that description encodes it, given a `WireReader` it decodes it. A record that travels by itself also
/// has a constant `Kind`.
namespace quarne::protocol {

/// The most entries that a list may hold, and what an error calls that limit.
struct ListBound {
    std::size_t MaxEntries = 0;
    std::string_view Name;
};

}  // namespace quarne::protocol
