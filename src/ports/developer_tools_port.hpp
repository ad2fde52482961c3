#pragma once

#include "base/signal.hpp"
#include "ports/replication_records.hpp"
#include "ports/session_records.hpp"
#include "protocol/records/developer.hpp"

namespace quarne::ports {

/// The session as the developer console and its network overlay see it.
class IDeveloperToolsPort {
public:
    virtual ~IDeveloperToolsPort() = default;

    virtual bool IsInWorld() const = 0;
    virtual ZeltoClientState State() const = 0;
    virtual std::uint64_t ActiveEntityId() const = 0;
    virtual std::uint64_t ZoneContentRevision() const = 0;
    virtual std::string ZoneContentChecksum() const = 0;
    virtual std::string AuthEndpoint() const = 0;
    virtual std::string NetworkStage() const = 0;
    /// One line of key=value pairs.
    virtual std::string TransportDiagnostics() const = 0;
    virtual int ReplicatedEntityCount() const = 0;
    virtual const ReplicatedEntities& Entities() const = 0;

    virtual base::Signal<std::string>& StatusChanged() = 0;
    virtual base::Signal<protocol::DeveloperTeleportAccepted>& DeveloperTeleportAccepted() = 0;
    virtual base::Signal<protocol::DeveloperConsoleCommandAccepted>& DeveloperConsoleCommandAccepted() = 0;
    virtual base::Signal<ZeltoRejection>& RequestRejected() = 0;

    /// These raise `InvalidOperation` unless a character is active. The first two return their request id.
    virtual std::uint64_t RequestDeveloperTeleport(float x, float y, float z, float yawRadians = 0) = 0;
    virtual std::uint64_t RequestDeveloperConsoleCommand(std::string_view command) = 0;
    virtual void RequestFullReplicationResync() = 0;
};

}  // namespace quarne::ports
