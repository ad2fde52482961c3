/*
 * Gives developer tools one place to read a session's diagnostics and to send it developer
 * requests. Reads come from the session, apart from the active entity, which World() knows; the
 * requests all go through World(). Signals are the session's own objects, shared with the other
 * adapters built on it.
 */
#pragma once

#include "ports/developer_tools_port.hpp"
#include "session/client_session.hpp"
#include "session/zelto_client_runtime.hpp"

namespace quarne::session {

class ZeltoDeveloperToolsAdapter final : public ports::IDeveloperToolsPort {
public:
    // Takes a share of the session and does not keep the runtime. The session must exist by now,
    // as no method checks for null.
    explicit ZeltoDeveloperToolsAdapter(const ZeltoClientRuntime& runtime) : session(runtime.Session()) {}

    bool IsInWorld() const override { return session->IsInWorld(); }
    ports::ZeltoClientState State() const override { return session->State(); }
    std::uint64_t ActiveEntityId() const override { return session->World().ActiveEntityId(); }
    std::uint64_t ZoneContentRevision() const override { return session->ZoneContentRevision(); }
    std::string ZoneContentChecksum() const override { return session->ZoneContentChecksum(); }
    std::string AuthEndpoint() const override { return session->AuthEndpoint(); }
    std::string NetworkStage() const override { return session->NetworkStage(); }
    std::string TransportDiagnostics() const override { return session->TransportDiagnostics(); }
    int ReplicatedEntityCount() const override { return session->EntityCount(); }
    // A reference, not a copy: a tool that wants a fixed snapshot has to copy the entities itself.
    const ports::ReplicatedEntities& Entities() const override { return session->Entities(); }

    base::Signal<std::string>& StatusChanged() override { return session->Events().StatusChanged; }
    base::Signal<protocol::DeveloperTeleportAccepted>& DeveloperTeleportAccepted() override {
        return session->Events().DeveloperTeleportAccepted;
    }
    base::Signal<protocol::DeveloperConsoleCommandAccepted>& DeveloperConsoleCommandAccepted() override {
        return session->Events().DeveloperConsoleCommandAccepted;
    }
    // The inventory and client session adapters expose this signal too, so a handler must not take
    // each rejection for that of a developer request.
    base::Signal<ports::ZeltoRejection>& RequestRejected() override { return session->Events().RequestRejected; }

    // The yaw is passed on in radians without conversion, so a quarter turn is about 1.571, not
    // 90. The number returned is the one World() gives.
    std::uint64_t RequestDeveloperTeleport(float x, float y, float z, float yawRadians) override {
        return session->World().RequestDeveloperTeleport(x, y, z, yawRadians);
    }
    std::uint64_t RequestDeveloperConsoleCommand(std::string_view command) override {
        return session->World().RequestDeveloperConsoleCommand(command);
    }
    void RequestFullReplicationResync() override { session->World().RequestFullReplicationResync(); }

private:
    std::shared_ptr<ClientSession> session;
};

}  // namespace quarne::session
