#pragma once

#include "session/client/transport_ports.hpp"
#include "session/native/native_records.hpp"

#include <memory>

namespace quarne::session {

class NativeUdpTransport;

/// The counter's value, which then advances; 0 is skipped, also when it wraps.
std::uint64_t NextNonZero(std::uint64_t& counter);

/// The request client's hold on its transport: it numbers and sends messages, and knows which roles the transport
/// plays. The accessor of a role that it does not play gives null.
class ClientLink {
public:
    explicit ClientLink(std::unique_ptr<IZeltoDatagramTransport> owned);

    void Connect(std::string_view endpoint);
    /// Returns the request id. Raises when the transport drops a message that must arrive.
    std::uint64_t Send(protocol::MessageKind kind, base::ByteSpan payload, std::uint64_t sessionEpoch);

    IZeltoDatagramTransport& Datagrams() const { return *transport; }
    IZeltoSessionStateTransport* SessionState() const { return sessionState; }
    IZeltoInventoryStateTransport* Inventory() const { return inventory; }
    IZeltoMovementInputVerifierTransport* MovementInput() const { return movementInput; }
    NativeUdpTransport* Native() const { return native; }

    /// Reports each failure of the connection once.
    std::optional<LifecycleFailureReason> TryConsumeLifecycleFailure();

private:
    std::unique_ptr<IZeltoDatagramTransport> transport;
    IZeltoMessageTransport* messages;
    IZeltoSessionStateTransport* sessionState;
    IZeltoInventoryStateTransport* inventory;
    IZeltoMovementInputVerifierTransport* movementInput;
    NativeUdpTransport* native;
    std::uint64_t nextRequestId = 1;
    std::uint64_t observedFailureGeneration = 0;
};

}  // namespace quarne::session
