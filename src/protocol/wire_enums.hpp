/*
 * Fixes the byte values of the enumerations that payloads carry, and gives them names for error
 * texts. WireReader::Choice looks up WireName for the type it decodes and refuses a byte that
 * matches no enumerator, so a received 0 for a RejectCode ends in "Invalid RejectCode 0." The
 * writer casts without such a check. Renumbering an enumerator changes what a peer understands, so
 * new ones belong at the end.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// The enumerations inside payloads. Each travels as one byte, so the order of the names is part of the protocol.
namespace quarne::protocol {

/// Why a server refused a request. 0 is no valid code.
enum class RejectCode : std::uint8_t {
    // The codes run from 1 to 32 without a gap. They are written out, so moving a line does not
    // change a code, unlike in the enumerations below.
    Malformed = 1,
    UnsupportedProtocol = 2,
    InvalidCredentials = 3,
    InvalidTicket = 4,
    TicketExpired = 5,
    Capacity = 6,
    UnknownZoneSession = 7,
    CharacterUnavailable = 8,
    StaleAuthority = 9,
    Busy = 10,
    Internal = 11,
    AccountExists = 12,
    RateLimited = 13,
    AccountLocked = 14,
    AccountBanned = 15,
    PasswordPolicy = 16,
    RecoveryInvalid = 17,
    CharacterNameInvalid = 18,
    CharacterNameTaken = 19,
    CharacterSlotsFull = 20,
    CharacterEntitlementDenied = 21,
    OperationConflict = 22,
    CharacterDeleted = 23,
    CharacterRecoveryExpired = 24,
    CharacterRenameCooldown = 25,
    CharacterLifecycleConflict = 26,
    InventoryRevisionMismatch = 27,
    InventoryInvalidSlot = 28,
    InventoryIncompatibleStack = 29,
    InventoryStackLimit = 30,
    InventoryFull = 31,
    InventoryItemUnavailable = 32,
};

enum class MovementModeRequest : std::uint8_t { Idle, Walk, Run };
// Numbered from 0, so Grounded is 0 and Swimming is 3. The replication encoder sends Grounded when
// the mask names a movement mode but the operation holds none.
enum class AuthoritativeMovementMode : std::uint8_t { Grounded, Falling, Wading, Swimming };
enum class MovementDiscontinuityReason : std::uint8_t {
    None,
    CharacterActivated,
    Teleport,
    Respawn,
    ZoneTransfer,
    Recovery
};
enum class VendorTransactionSide : std::uint8_t { BuyFromVendor, SellToVendor };
enum class InventoryMoveMode : std::uint8_t { Move, Swap, Merge };
enum class InventoryBinding : std::uint8_t { Unbound, CharacterBound };
enum class InventoryItemKind : std::uint8_t { Material, Weapon, Armor, Consumable, Tool, Quest, Misc };

/// By rising weight: of several reasons the highest is sent.
enum class ReplicationResyncReason : std::uint8_t { Manual, AssemblyTimeout, ConflictingDuplicate, ProtocolFault };

/// What a decoding error calls the enumeration.
template <class E>
inline constexpr std::string_view WireName = {};

// clang-format off
template <> inline constexpr std::string_view WireName<RejectCode> = "RejectCode";
// Without a specialization the name stays empty, and the static_assert in WireReader::Choice stops
// the build. A new enumeration that is read through Choice therefore needs its line here.
template <> inline constexpr std::string_view WireName<MovementModeRequest> = "MovementModeRequest";
template <> inline constexpr std::string_view WireName<AuthoritativeMovementMode> = "AuthoritativeMovementMode";
template <> inline constexpr std::string_view WireName<MovementDiscontinuityReason> = "MovementDiscontinuityReason";
template <> inline constexpr std::string_view WireName<VendorTransactionSide> = "VendorTransactionSide";
template <> inline constexpr std::string_view WireName<InventoryMoveMode> = "InventoryMoveMode";
template <> inline constexpr std::string_view WireName<InventoryBinding> = "InventoryBinding";
template <> inline constexpr std::string_view WireName<InventoryItemKind> = "InventoryItemKind";
template <> inline constexpr std::string_view WireName<ReplicationResyncReason> = "ReplicationResyncReason";
// clang-format on

}  // namespace quarne::protocol
