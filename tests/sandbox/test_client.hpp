/*
 * Plays the part of a game client against a sandbox, without an engine. Send gives each request an
 * id and queues it; Ask then pumps the network until a message with that id is filed in the
 * answers, and decodes it as the expected record or as a refusal. The same pumping applies
 * replication batches to World, so any wait keeps the mirrored world up to date. The calls build
 * on one another: Login yields the grant that Join needs, Join sets the Session that Create and
 * Select send, and Select sets the CharacterId that the replication feedback carries.
 */
#pragma once

#include "native/client/network_client.hpp"
#include "protocol/records.hpp"
#include "protocol/replication_batch_assembler.hpp"
#include "protocol/replication_codec.hpp"
#include "sandbox/sandbox.hpp"
#include "support/child_process.hpp"

namespace quarne::tests {

/// The least that can play against a sandbox: the library's client, and a world made of the operations it is sent.
class TestClient {
public:
    /// The answer to a request, or the code that it was refused with.
    template <class Record>
    struct Outcome {
        // Both are empty when no answer came before the wait ran out, so a test can tell silence
        // from a refusal.
        std::optional<Record> Answer;
        std::optional<protocol::RejectCode> Refusal;
    };

    static constexpr native::Route SignInRoute{protocol::DeliveryClass::Unreliable,
                                               protocol::TransportChannel::SessionControl, native::Priority::Critical};
    static constexpr native::Route OrderedRoute{protocol::DeliveryClass::ReliableOrdered,
                                                protocol::TransportChannel::GameplayOperations,
                                                native::Priority::Reliable};
    static constexpr native::Route RealtimeRoute{protocol::DeliveryClass::UnreliableSequenced,
                                                 protocol::TransportChannel::RealtimeInput};

    // This first connection is for Register and Login; Join later points the same Library at the
    // zone.
    explicit TestClient(std::uint16_t authPort) { Library.Connect("127.0.0.1", authPort); }

    template <class Request>
    std::uint64_t Send(const Request& request, const native::Route& route = OrderedRoute) {
        // Ids are counted up before use, so the first request has id 1, and they run on across
        // both connections. That keeps the keys in answers unique.
        Library.Queue(native::MessageOf(request, route, ++lastRequestId));
        return lastRequestId;
    }

    bool IsAnswered(std::uint64_t requestId) const { return answers.contains(requestId); }

    template <class Record, class Request>
    Outcome<Record> Ask(const Request& request, const native::Route& route = OrderedRoute) {
        const auto requestId = Send(request, route);
        // Waiting pumps the network, so World and LastCommit may change during any Ask.
        if (!Await([&] { return IsAnswered(requestId); }))
            return {};
        const auto& answer = answers.at(requestId);
        // The kind in the header decides how the payload is read: anything but the expected record
        // is decoded as a refusal.
        if (answer.Header.Kind == Record::Kind)
            return {.Answer = protocol::PayloadCodec::Decode<Record>(answer.Payload())};
        return {.Refusal = protocol::PayloadCodec::Decode<protocol::Rejected>(answer.Payload()).Code};
    }

    Outcome<protocol::AuthRegistered> Register(const std::string& name, const std::string& password = "secret") {
        return Ask<protocol::AuthRegistered>(protocol::AuthRegisterRequest{name, password}, SignInRoute);
    }

    Outcome<protocol::AuthGranted> Login(const std::string& name, const std::string& password = "secret") {
        return Ask<protocol::AuthGranted>(protocol::AuthLoginRequest{name, password}, SignInRoute);
    }

    // The host, port and ticket all come from the grant, so a login has to succeed first.
    Outcome<protocol::ZoneAccepted> Join(const protocol::AuthGranted& grant) {
        Library.Connect(grant.Zone.Host, grant.Zone.Port);
        const auto outcome =
            Ask<protocol::ZoneAccepted>(protocol::ZoneConnectRequest{grant.AdmissionTicket, 7}, SignInRoute);
        // A refused or unanswered join leaves a default id here, and later requests would carry
        // that.
        Session = outcome.Answer.value_or(protocol::ZoneAccepted()).ZoneSessionId;
        return outcome;
    }

    Outcome<protocol::CharacterCreated> Create(const std::string& name) {
        return Ask<protocol::CharacterCreated>(protocol::CharacterCreateRequest{Session, base::Uuid::Random(), name});
    }

    Outcome<protocol::CharacterActivated> Select(std::uint64_t characterId) {
        // Set before the request goes out, because Pump may already owe feedback while Ask is
        // waiting, and that feedback carries this id.
        CharacterId = characterId;
        return Ask<protocol::CharacterActivated>(protocol::CharacterSelectRequest{Session, characterId});
    }

    /// With a new account and a new character of that name.
    protocol::CharacterActivated EnterWorld(const std::string& name) {
        // The outcome is ignored: if registering fails, it shows in the steps below, where value()
        // throws on a missing answer.
        Register(name);
        Join(Login(name).Answer.value());
        return Select(Create(name).Answer.value().Character.CharacterId).Answer.value();
    }

    /// Takes in what has come until the condition holds.
    [[nodiscard]] bool Await(const std::function<bool()>& condition) {
        return Eventually([&] {
            Pump();
            return condition();
        });
    }

    native::NetworkClient Library;
    base::Uuid Session;
    std::uint64_t CharacterId = 0;
    std::map<std::uint64_t, protocol::DecodedComponents> World;
    protocol::OwnerMovementCommitted LastCommit;

    /// Takes in what has come.
    void Pump() {
        // Feedback is owed once per pump, however many batches were completed in it, since the
        // assembler's state sums them up.
        bool owesFeedback = false;
        while (Library.NextSize() != 0) {
            const auto arrival = Library.Poll();
            if (arrival.Header.Kind == protocol::MessageKind::ReplicationFrame)
                owesFeedback |= Assemble(arrival.Datagram);
            else if (arrival.Header.Kind == protocol::MessageKind::OwnerMovementCommitted)
                LastCommit = protocol::PayloadCodec::Decode<protocol::OwnerMovementCommitted>(arrival.Payload());
            else
                answers.try_emplace(arrival.Header.RequestId, arrival);  // As the game's client, it takes the first.
        }
        if (owesFeedback) {
            Send(protocol::ReplicationDeliveryFeedback{Session, CharacterId, assembler.LastCompletedBatchId(),
                                                       assembler.HighestCompletedBatchTick(),
                                                       assembler.RecentCompletedBitmap()},
                 {protocol::DeliveryClass::UnreliableSequenced});
        }
    }

private:
    // Returns whether this datagram completed a batch. Until then there is nothing to apply, and
    // the loop runs over an empty batch.
    bool Assemble(base::ByteSpan datagram) {
        const auto batch = assembler.TryAdd(protocol::ReplicationCodec::Decode(datagram), datagram.size(), 0, 0);
        for (const auto& [kind, id, mask, components] :
             batch.value_or(protocol::DecodedReplicationBatch()).Operations) {
            if (kind == protocol::ReplicationOpKind::Leave)
                World.erase(id);
            else if (kind == protocol::ReplicationOpKind::Enter)
                World[id] = components;
            else if (const auto known = World.find(id); known != World.end())
                Update(known->second, components);
        }
        return batch.has_value();
    }

    // A component that is absent from the changes has not changed: a change with a Transform alone
    // keeps the known MovementMode.
    static void Update(protocol::DecodedComponents& known, const protocol::DecodedComponents& changes) {
        known.Transform = changes.Transform ? changes.Transform : known.Transform;
        known.MovementMode = changes.MovementMode ? changes.MovementMode : known.MovementMode;
    }

    std::uint64_t lastRequestId = 0;
    std::map<std::uint64_t, native::Arrival> answers;
    protocol::ReplicationBatchAssembler assembler;
};

}  // namespace quarne::tests
