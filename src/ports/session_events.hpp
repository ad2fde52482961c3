/*
 * Stores the session's signals in one place, with no logic of its own. The port interfaces return
 * signals by reference, so this struct has to outlive the use of the references taken from it.
 */
#pragma once

#include "base/signal.hpp"
#include "ports/movement_records.hpp"
#include "ports/replication_records.hpp"
#include "ports/session_records.hpp"
#include "protocol/records/character.hpp"
#include "protocol/records/developer.hpp"
#include "protocol/records/inventory.hpp"
#include "protocol/records/movement.hpp"

namespace quarne::ports {

/// The events behind the six session ports. An event that several ports offer is one and the same signal.
struct SessionEvents {
    base::Signal<std::string> StatusChanged;
    base::Signal<> Authenticated;
    base::Signal<protocol::CharacterListResult> CharactersReceived;
    base::Signal<protocol::CharacterCreated> CharacterCreated;
    base::Signal<protocol::CharacterActivated> CharacterActivated;
    base::Signal<protocol::CharacterReleased> CharacterReleased;
    base::Signal<protocol::MovementAccepted> MovementAccepted;
    base::Signal<protocol::OwnerMovementCommitted> OwnerMovementCommitted;
    base::Signal<protocol::DeveloperTeleportAccepted> DeveloperTeleportAccepted;
    base::Signal<AuthoritativeRelocation> AuthoritativeRelocated;
    base::Signal<protocol::DeveloperConsoleCommandAccepted> DeveloperConsoleCommandAccepted;
    base::Signal<protocol::InventoryPage> InventoryReceived;
    base::Signal<protocol::InventoryChanged> InventoryChanged;
    // The session, inventory and developer ports all offer it, so a subscriber also hears refusals
    // of requests that others made and has to tell them apart by `Kind` or `RequestId`.
    base::Signal<ZeltoRejection> RequestRejected;
    base::Signal<ReplicatedEntityState> EntityEntered;
    base::Signal<ReplicatedEntityState, protocol::ChangeMask> EntityChanged;
    base::Signal<std::uint64_t> EntityLeft;
    // The replication port offers this one as `Cleared()`. Whoever tracks entities must handle it
    // as well as `EntityLeft`, which is not raised for them.
    base::Signal<> EntitiesCleared;
    base::Signal<> WorldReset;
    base::Signal<std::string> ConnectionFailed;
};

}  // namespace quarne::ports
