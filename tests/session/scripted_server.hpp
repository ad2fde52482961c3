/*
 * Plays the server for a client in the same thread: the test says what to expect and what to
 * answer, and waiting runs the client's frames while the socket is polled. Requests are
 * acknowledged and kept in an inbox until a test takes them, and answers go to whoever sent the
 * last new request. So a request must have come before anything can be sent. The helpers for
 * signing in follow the order the client goes through: grant, zone, character list, activation.
 */
#pragma once

#include "native/transport/udp_socket.hpp"
#include "protocol/payload_codec.hpp"
#include "protocol/sample_frames.hpp"
#include "session/session_client.hpp"

#include <set>

namespace quarne::tests {

/// A server on a real socket that says only what a test tells it to, however wrong. It is its own zone, and its
/// datagrams are not numbered, so each arrives once and in order.
class ScriptedServer {
public:
    // The acceptance and the replicated frames carry the same epoch, so that they belong together.
    static constexpr std::uint64_t ReplicationEpoch = 5;
    static constexpr std::uint64_t CharacterId = 7;
    static constexpr std::uint64_t EntityId = 70;

    // Only a reference is kept, so the client must outlive the server.
    explicit ScriptedServer(SessionClient& served) : client(served) {}

    std::uint16_t Port() const { return socket.LocalPort(); }

    /// Runs the client until a request of that kind has come, and takes it.
    template <class Request>
    ports::ZeltoResponse<Request> Expect() {
        // Counting also reads the socket, so requests are received and acknowledged while the
        // client's frames run.
        client.Await([&] { return Count(Request::Kind) > 0; });
        // Requests are kept in order of arrival, so this is the oldest of its kind.
        const auto found = std::ranges::find(inbox, Request::Kind, &Received::Kind);
        ports::ZeltoResponse<Request> request{found->RequestId,
                                              protocol::PayloadCodec::Decode<Request>(found->Payload)};
        // The id and the decoded payload were copied out above, since erasing makes the iterator
        // invalid.
        inbox.erase(found);
        return request;
    }

    /// How many requests of that kind have come and were not taken.
    std::ptrdiff_t Count(protocol::MessageKind kind) {
        Receive();
        return std::ranges::count(inbox, kind, &Received::Kind);
    }

    // Takes raw bytes, so a test can also send a payload that doesn't decode.
    void Send(protocol::MessageKind kind, std::uint64_t requestId, base::ByteSpan payload) {
        socket.SendTo(peer, protocol::DatagramCodec::Encode(kind, requestId, payload));
    }
    void Reply(std::uint64_t requestId, const auto& record) {
        Send(record.Kind, requestId, protocol::PayloadCodec::Encode(record));
    }
    void Refuse(std::uint64_t requestId, protocol::MessageKind kind, protocol::RejectCode code) {
        Send(kind, requestId, protocol::PayloadCodec::Encode(protocol::Rejected{code}));
    }
    void Replicate(std::uint64_t tick, std::vector<protocol::DecodedEntityOp> operations) {
        socket.SendTo(peer, FrameDatagram({tick, ReplicationEpoch, tick, 0, 1, std::move(operations)}));
    }

    /// Runs the client until it has handled everything sent so far.
    void Settle() {
        // Sends a marker after everything else and waits until the client announces it. As
        // datagrams are handled in order, those before it are done by then. The marker has request
        // id 0, so it answers no request.
        bool heard = false;
        const auto listening = client.Session.Events().MovementAccepted.Subscribe([&](const auto&) { heard = true; });
        Reply(0, protocol::MovementAccepted{});
        client.Await([&] { return heard; });
    }

    protocol::AuthGranted Grant() const {
        // Names this same socket as the zone, so the zone request arrives in the same inbox as the
        // login.
        return {.AdmissionTicket = "secret-ticket", .Zone = {"127.0.0.1", Port()}, .RefreshToken = "secret-token"};
    }
    // The nonce is left to the caller, as a test may want a wrong one.
    static protocol::ZoneAccepted Acceptance(std::uint64_t nonce) {
        return {.ReplicationEpoch = ReplicationEpoch,
                .ClientNonce = nonce,
                .AuthoritativeTickHz = 20,
                .ContentRevision = 3,
                .ContentChecksum = "abc",
                .WorldRevision = 4};
    }

    void GrantLogin() { Reply(Expect<protocol::AuthLoginRequest>().RequestId, Grant()); }
    void AcceptIntoZone() {
        const auto request = Expect<protocol::ZoneConnectRequest>();
        Reply(request.RequestId, Acceptance(request.Value.ClientNonce));
    }
    void ListCharacters() {
        Reply(Expect<protocol::CharacterListRequest>().RequestId, protocol::CharacterListResult{.SlotsTotal = 6});
    }
    // The ids given by the caller are overwritten, so only the other fields matter. The tick
    // defaults to 1 because the client refuses an activation at tick 0.
    void Activate(protocol::CharacterActivated character = {.ZoneTick = 1}) {
        character.CharacterId = CharacterId;
        character.EntityId = EntityId;
        client.Ports.Session->SelectCharacter(CharacterId);
        Reply(Expect<protocol::CharacterSelectRequest>().RequestId, character);
        Settle();
    }

    /// A whole sign-in, up to the choice of a character.
    void SignIn() {
        client.BeginSignIn(Port());
        GrantLogin();
        AcceptIntoZone();
        ListCharacters();
        Settle();
    }

private:
    struct Received {
        protocol::MessageKind Kind;
        std::uint64_t RequestId;
        base::Bytes Payload;
    };

    void Receive() {
        native::SocketAddress sender;
        while (const auto datagram = socket.TryReceive(&sender)) {
            const auto [header, payload] = protocol::DatagramCodec::DecodeHeader(*datagram);
            // Repeated datagrams are acknowledged as well, before the check for duplicates, or a
            // client that missed the first acknowledgement would go on sending.
            const auto acknowledgement = protocol::DatagramCodec::EncodeWithTransport(
                protocol::MessageKind::TransportAck, {.AckSeq = header.Transport.PacketSeq}, 0, {});
            socket.SendTo(sender, acknowledgement);
            // Id 0 marks what is no request. If request 12 comes twice, the set refuses the second
            // and the inbox holds it once, even after a test has taken it.
            if (header.RequestId != 0 && seenRequests.insert(header.RequestId).second) {
                peer = sender;
                // The payload is copied because it lies within the datagram, which is gone at the
                // next turn.
                inbox.push_back({header.Kind, header.RequestId, {payload.begin(), payload.end()}});
            }
        }
    }

    SessionClient& client;
    // Port 0 lets the system choose a free port, so tests can run side by side.
    native::UdpSocket socket = native::UdpSocket::BoundTo(native::SocketAddress::TryParse("127.0.0.1", 0).value());
    native::SocketAddress peer;
    std::set<std::uint64_t> seenRequests;
    std::vector<Received> inbox;
};

}  // namespace quarne::tests
