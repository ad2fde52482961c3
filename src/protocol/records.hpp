#pragma once

#include "protocol/records/auth.hpp"
#include "protocol/records/character.hpp"
#include "protocol/records/character_upkeep.hpp"
#include "protocol/records/developer.hpp"
#include "protocol/records/interaction.hpp"
#include "protocol/records/inventory.hpp"
#include "protocol/records/movement.hpp"
#include "protocol/records/rejected.hpp"
#include "protocol/records/replication_control.hpp"
#include "protocol/records/zone.hpp"

#include <tuple>

namespace quarne::protocol {

/// Every record that has a kind of its own, by rising kind. `Rejected` serves all refusals and is not listed.
using PayloadRecords = std::tuple<
    AuthLoginRequest, AuthGranted, AuthRegisterRequest, AuthRegistered, AuthRefreshRequest, AuthLogoutRequest,
    AuthLoggedOut, AuthPasswordChangeRequest, AuthPasswordChanged, AuthPasswordRecoverRequest, AuthPasswordRecovered,
    ZoneConnectRequest, ZoneAccepted, CharacterSelectRequest, CharacterActivated, CharacterReleaseRequest,
    CharacterReleased, ZoneHeartbeat, ZoneHeartbeatAck, GatherRequest, GatherAccepted, MovementInputRequest,
    MovementAccepted, ReplicationResyncRequest, ReplicationDeliveryFeedback, CharacterListRequest, CharacterListResult,
    CharacterCreateRequest, CharacterCreated, CharacterDeleteRequest, CharacterDeleted, CharacterRestoreRequest,
    CharacterRestored, CharacterRenameRequest, CharacterRenamed, CharacterAppearanceChangeRequest,
    CharacterAppearanceChanged, DialogueChoiceRequest, DialogueChoiceAccepted, QuestClaimRequest, QuestRewarded,
    VendorTransactionRequest, VendorTransactionAccepted, InventoryGetRequest, InventoryPage, InventoryMoveRequest,
    InventorySplitRequest, InventoryChanged, DeveloperTeleportRequest, DeveloperTeleportAccepted,
    DeveloperConsoleCommandRequest, DeveloperConsoleCommandAccepted, OwnerMovementCommitted, Ping, Pong>;

}  // namespace quarne::protocol
