/*
 * Holds the life cycle of the client: construction, connecting, disposal, and the checks that
 * requests make before they are sent. The session consists of the grant, the zone, the character
 * and the partly assembled replication, which are forgotten together.
 */
#include "session/client/zelto_client.hpp"

#include "session/client/endpoint.hpp"
#include "session/native/native_udp_transport.hpp"

#include <utility>

namespace quarne::session {

using ports::ZeltoClientState;

ZeltoClient::ZeltoClient() : ZeltoClient(std::make_unique<NativeUdpTransport>()) {}

ZeltoClient::ZeltoClient(std::unique_ptr<IZeltoDatagramTransport> transport) : link(std::move(transport)) {}

ZeltoClientState ZeltoClient::State() const {
    if (disposed)
        return ZeltoClientState::Disposed;
    // A transport that keeps its own state takes precedence over the managed one, but neither can
    // hide disposal.
    return link.SessionState() ? link.SessionState()->SessionState() : managedState;
}

void ZeltoClient::Connect(std::string_view endpoint) {
    RequireAlive();
    RequireEndpoint(endpoint);
    link.Connect(endpoint);  // First, so that a failure leaves the session as it was.
    ForgetSession();
    ClearInventory();
    managedState = ZeltoClientState::EndpointConnected;
}

void ZeltoClient::AbandonSignIn() {
    // Replies are compared with these ids, and an empty optional equals no id.
    awaitedGrant.reset();
    awaitedAcceptance.reset();
}

void ZeltoClient::Dispose() {
    // The flag is set before the transport is ended, so a second call does nothing.
    if (std::exchange(disposed, true))
        return;
    link.Datagrams().Dispose();
    ForgetSession();
}

void ZeltoClient::RequireAlive() const {
    if (disposed)
        throw base::ObjectDisposed("ZeltoClient");
}

void ZeltoClient::RequireConnected(const char* error) const {
    RequireAlive();
    // This relies on the order of the enumerators: each state from `EndpointConnected` onwards
    // passes.
    if (State() < ZeltoClientState::EndpointConnected)
        throw base::InvalidOperation(error);
}

base::Uuid ZeltoClient::RequireZone() const {
    RequireAlive();
    if (!zone)
        throw base::InvalidOperation("ZoneAccepted has not been received.");
    return zone->ZoneSessionId;
}

ZeltoClient::Actor ZeltoClient::RequireCharacter(const char* error) const {
    RequireAlive();
    if (!zone || !character)
        throw base::InvalidOperation(error);
    return {zone->ZoneSessionId, character->CharacterId};
}

// The managed state and the mirrored inventory are left alone; callers deal with those themselves.
void ZeltoClient::ForgetSession() {
    AbandonSignIn();
    auth.reset();
    zone.reset();
    character.reset();
    assembler.Clear();
}

void ZeltoClient::ClearInventory() {
    if (auto* mirror = link.Inventory())
        mirror->ClearInventoryState();
}

}  // namespace quarne::session
