#pragma once

#include "base/enum_names.hpp"
#include "protocol/replication_frame.hpp"

#include <string>

namespace quarne::session {

enum class ClientEventKind : std::uint32_t {
    SessionChanged = 1,
    EntityEntered,
    EntityChanged,
    EntityLeft,
    InventoryRefreshed,
    InventoryInvalidated,
    Disconnected,
    UpdateRequired,
};

/// The mask that polls the given kinds.
constexpr std::uint64_t EventMask(std::same_as<ClientEventKind> auto... kinds) {
    return ((std::uint64_t{1} << (static_cast<std::uint32_t>(kinds) - 1)) | ...);
}

/// What the fields mean for each kind is told in native/zelto_network.h.
struct ClientEvent {
    ClientEventKind Kind{};
    std::uint32_t Flags = 0;
    std::uint64_t SubjectId = 0;
    std::uint64_t Value0 = 0;
    std::uint64_t Value1 = 0;
};

/// Flags for the ways in which the installed content differs from what the zone requires.
enum class RevisionMismatch : std::uint32_t { None = 0, Content = 1, World = 2, MapVersion = 4, MapChecksum = 8 };

/// "Content, MapVersion"; the number when it holds an unknown flag.
std::string DescribeFlags(RevisionMismatch mismatch);

/// What is installed. A 0 or an empty text requires nothing of the zone.
struct RevisionGate {
    std::uint64_t ContentRevision = 0;
    std::string ContentChecksum;
    std::uint64_t WorldRevision = 0;
    std::string WorldChecksum;
    std::uint16_t MapPackageVersion = 0;
    std::string MapChecksum;
};

enum class LifecycleFailureReason : std::uint32_t { None, ZoneSilenceProbeTimeout };

enum class InventoryCommandKind : std::uint32_t { Move = 1, Split };

/// A move or split that the server has not answered yet.
struct InventoryCommand {
    std::uint64_t RequestId = 0;
    std::uint64_t ExpectedRevision = 0;
    InventoryCommandKind Kind = InventoryCommandKind::Move;
    std::uint16_t FromSlot = 0;
    std::uint16_t ToSlot = 0;
    /// 0 for a move.
    std::uint32_t Quantity = 0;
};

/// A pose in the library's units.
struct NativePose {
    std::int64_t XMillimeters = 0;
    std::int64_t YMillimeters = 0;
    std::int64_t ZMillimeters = 0;
    std::uint32_t YawMillidegrees = 0;

    bool operator==(const NativePose&) const = default;
};

inline constexpr std::uint32_t FullTurnMillidegrees = 360000;

/// One entity as the library's store holds it.
struct ReplicationEntitySnapshot {
    std::uint64_t EntityId = 0;
    std::uint64_t LastTick = 0;
    protocol::ReplicatedKind Kind = protocol::ReplicatedKind::Player;
    bool HasKind = false;
    protocol::AuthoritativeMovementMode MovementMode = protocol::AuthoritativeMovementMode::Grounded;
    bool HasMovementMode = false;
    protocol::QuantizedTransform Transform;
    std::int64_t WorldXMillimeters = 0;
    std::int64_t WorldYMillimeters = 0;
    std::int64_t WorldZMillimeters = 0;
    std::uint32_t YawMillidegrees = 0;
    bool HasTransform = false;
    std::optional<std::uint32_t> Health;
    bool HasHealthComponent = false;
    std::optional<std::uint32_t> Stamina;
    bool HasStaminaComponent = false;
    protocol::RelativeLifeState LifeState;
    bool HasLifeState = false;
    std::vector<protocol::QuantizedStatusEffect> Statuses;
    bool HasStatuses = false;
};

}  // namespace quarne::session
