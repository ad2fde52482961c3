#pragma once

#include "base/signal.hpp"
#include "ports/session_records.hpp"
#include "protocol/records.hpp"
#include "protocol/replication_frame.hpp"

#include <exception>

namespace quarne::session {

/// The error that one received datagram caused.
struct ZeltoProtocolFault {
    /// For use inside the handler that caught the error.
    explicit ZeltoProtocolFault(const std::exception& caught)
        : Exception(std::current_exception()), Message(caught.what()) {}

    std::exception_ptr Exception;
    std::string Message;
};

/// What the request client raises from its pump, each after its own state has changed.
struct ZeltoClientEvents {
    template <class Record>
    using Reply = base::Signal<ports::ZeltoResponse<Record>>;

    Reply<protocol::AuthGranted> AuthGrantedReceived;
    Reply<protocol::AuthRegistered> AuthRegisteredReceived;
    Reply<protocol::ZoneAccepted> ZoneAcceptedReceived;
    Reply<protocol::CharacterListResult> CharacterListReceived;
    Reply<protocol::CharacterCreated> CharacterCreatedReceived;
    Reply<protocol::CharacterActivated> CharacterActivatedReceived;
    Reply<protocol::CharacterReleased> CharacterReleasedReceived;
    Reply<protocol::MovementAccepted> MovementAcceptedReceived;
    Reply<protocol::OwnerMovementCommitted> OwnerMovementCommittedReceived;
    Reply<protocol::DeveloperTeleportAccepted> DeveloperTeleportAcceptedReceived;
    Reply<protocol::DeveloperConsoleCommandAccepted> DeveloperConsoleCommandAcceptedReceived;
    Reply<protocol::GatherAccepted> GatherAcceptedReceived;
    Reply<protocol::InventoryPage> InventoryPageReceived;
    Reply<protocol::InventoryChanged> InventoryChangedReceived;
    Reply<protocol::ZoneHeartbeatAck> HeartbeatAcknowledged;
    base::Signal<ports::ZeltoRejection> RequestRejected;
    Reply<protocol::Pong> PongReceived;
    base::Signal<protocol::DecodedReplicationFrame> ReplicationFrameReceived;
    base::Signal<protocol::DecodedReplicationBatch> ReplicationBatchReceived;
    base::Signal<ZeltoProtocolFault> ProtocolFaulted;
};

}  // namespace quarne::session
