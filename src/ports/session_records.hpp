#pragma once

#include "protocol/message_kind.hpp"
#include "protocol/wire_enums.hpp"

#include <cstdint>

namespace quarne::ports {

/// In the order in which a session passes through them; preconditions compare the values.
enum class ZeltoClientState : std::int32_t {
    Created,
    EndpointConnected,
    Authenticating,
    Authenticated,
    ZoneConnecting,
    ZoneConnected,
    CharacterActivating,
    CharacterActive,
    CharacterReleasing,
    Disposed,
};

/// A reply, with the id of the request that it answers.
template <class T>
struct ZeltoResponse {
    std::uint64_t RequestId = 0;
    T Value;

    bool operator==(const ZeltoResponse&) const = default;
};

struct ZeltoRejection {
    /// The refusal's own kind, such as `InventoryRejected`; not the kind of the request.
    protocol::MessageKind Kind = protocol::MessageKind::TransportAck;
    std::uint64_t RequestId = 0;
    protocol::RejectCode Code = protocol::RejectCode::Malformed;

    bool operator==(const ZeltoRejection&) const = default;
};

/// The state of the network library's mirror of the inventory.
struct NativeInventorySnapshot {
    std::uint64_t CharacterId = 0;
    /// 0 until the first page has arrived.
    std::uint64_t Revision = 0;
    std::uint64_t ContentRevision = 0;
    std::uint16_t SlotsTotal = 0;
    bool IsValid = false;
    int CachedItems = 0;

    bool operator==(const NativeInventorySnapshot&) const = default;
};

}  // namespace quarne::ports
