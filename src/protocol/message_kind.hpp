/*
 * Numbers each message of the protocol and tells which kinds are refusals. A DatagramHeader
 * carries the number as its Kind, and a record that travels by itself names its own in a constant.
 * The enumerator names matter at run time as well, because IsRefusal takes its answer from the
 * name that base::EnumName returns.
 */
#pragma once

#include "base/enum_names.hpp"

#include <cstdint>

namespace quarne::protocol {

// The numbers are part of the wire format, so a value in use must keep its meaning and a new kind
// needs a fresh number. The name of a refusal must end in Rejected, as ZoneRejected does, or
// IsRefusal answers false for it.
enum class MessageKind : std::uint16_t {
    TransportAck = 0,

    AuthLogin = 1,
    AuthGranted = 2,
    AuthRejected = 3,
    AuthRegister = 4,
    AuthRegistered = 5,
    AuthRefresh = 6,
    AuthLogout = 7,
    AuthLoggedOut = 8,
    AuthPasswordChange = 9,
    AuthPasswordChanged = 10,
    AuthPasswordRecover = 11,
    AuthPasswordRecovered = 12,

    ZoneConnect = 100,
    ZoneAccepted = 101,
    ZoneRejected = 102,
    CharacterSelect = 103,
    CharacterActivated = 104,
    CharacterRejected = 105,
    CharacterRelease = 106,
    CharacterReleased = 107,
    CharacterReleaseRejected = 108,
    ZoneHeartbeat = 109,
    ZoneHeartbeatAck = 110,
    GatherRequest = 111,
    GatherAccepted = 112,
    GatherRejected = 113,
    MovementInput = 114,
    MovementAccepted = 115,
    MovementRejected = 116,
    ReplicationFrame = 117,
    ReplicationResyncRequest = 118,
    ReplicationDeliveryFeedback = 119,
    CharacterList = 120,
    CharacterListResult = 121,
    CharacterCreate = 122,
    CharacterCreated = 123,
    CharacterCreateRejected = 124,
    CharacterDelete = 125,
    CharacterDeleted = 126,
    CharacterDeleteRejected = 127,
    CharacterRestore = 128,
    CharacterRestored = 129,
    CharacterRestoreRejected = 130,
    CharacterRename = 131,
    CharacterRenamed = 132,
    CharacterRenameRejected = 133,
    CharacterAppearanceChange = 134,
    CharacterAppearanceChanged = 135,
    CharacterAppearanceChangeRejected = 136,
    DialogueChoice = 137,
    DialogueChoiceAccepted = 138,
    DialogueChoiceRejected = 139,
    QuestClaim = 140,
    QuestRewarded = 141,
    QuestClaimRejected = 142,
    VendorTransaction = 143,
    VendorTransactionAccepted = 144,
    VendorTransactionRejected = 145,
    InventoryGet = 146,
    InventoryPage = 147,
    InventoryMove = 148,
    InventorySplit = 149,
    InventoryChanged = 150,
    InventoryRejected = 151,
    DeveloperTeleport = 152,
    DeveloperTeleportAccepted = 153,
    DeveloperTeleportRejected = 154,
    DeveloperConsoleCommand = 155,
    DeveloperConsoleCommandAccepted = 156,
    DeveloperConsoleCommandRejected = 157,
    OwnerMovementCommitted = 158,

    Ping = 900,
    Pong = 901,
};

/// Whether a message of this kind carries the record `Rejected`.
bool IsRefusal(MessageKind kind);

}  // namespace quarne::protocol

// One past the highest value, here 901 + 1 = 902. A kind added above Pong must take its place
// here, or it lies outside the limit.
template <>
inline constexpr int quarne::base::EnumLimit<quarne::protocol::MessageKind> =
    static_cast<int>(quarne::protocol::MessageKind::Pong) + 1;
