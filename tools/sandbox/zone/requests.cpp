/*
 * Carries out one client message and queues what it has to say in return. The message kind selects
 * a request type and, for some, a kind of refusal; the payload is then decoded, checked against
 * the session and passed to the handler for its type. A refusal raised on the way ends the work.
 * Most answers go to the link at once, but those that report a change to the stored characters are
 * held in the session until the change is saved.
 */
#include "sandbox/zone/requests.hpp"

#include "protocol/records.hpp"
#include "sandbox/accounts/ticket_office.hpp"
#include "sandbox/refusal.hpp"
#include "sandbox/zone/console.hpp"

namespace quarne::sandbox {
namespace {

using namespace protocol;

/// One request, with all that its handlers need.
class Exchange {
public:
    Exchange(World& zone, ZoneSession& client, const native::Arrival& request)
        : world(zone), session(client), arrival(request) {}

    /// Requests that have no refusal of their own fail in silence.
    template <class Request>
    void Run(std::optional<MessageKind> refusalKind = std::nullopt) {
        // Decoding, the session check and the handler all run inside this call, so a refusal from
        // any of them reaches the reply below.
        const auto refusal = RefusalOf([&] {
            const auto request = PayloadCodec::Decode<Request>(arrival.Payload());
            // The check is compiled only for request types that have this field. It comes before
            // the handler, so a request for another session changes nothing.
            if constexpr (requires { request.ZoneSessionId; })
                Require(request.ZoneSessionId == session.Acceptance.ZoneSessionId, RejectCode::UnknownZoneSession);
            Handle(request);
        });
        if (refusal && refusalKind)
            session.Link.Queue(Reply(*refusalKind, Rejected{*refusal}));
    }

private:
    // A client that repeats its connect, perhaps because the answer was lost, gets the same
    // acceptance again. Another ticket gets no answer.
    void Handle(const ZoneConnectRequest& request) {
        if (request.AdmissionTicket == session.Ticket)
            Answer(session.Acceptance);
    }

    void Handle(const Ping& ping) { Answer(Pong{ping.Nonce, ProtocolVersion}); }

    void Handle(const ZoneHeartbeat& heartbeat) { Answer(ZoneHeartbeatAck{heartbeat.ZoneSessionId, UnixSeconds()}); }

    void Handle(const CharacterListRequest&) {
        CharacterListResult list{.SlotsTotal = AccountStore::CharacterSlots};
        for (const auto& character : world.Accounts().CharactersOf(Account()))
            list.Characters.push_back(character.Summary);
        // The count is taken from the list itself, so the two can't disagree.
        list.SlotsUsed = static_cast<std::uint16_t>(list.Characters.size());
        Answer(list);
    }

    void Handle(const CharacterCreateRequest& request) {
        const auto created = world.Accounts().CreateCharacter(Account(), request);
        // The characters are counted after the creation, so the new one is included.
        const auto slotsUsed = static_cast<std::uint16_t>(world.Accounts().CharactersOf(Account()).size());
        AnswerOnceSaved(CharacterCreated{created.Summary, AccountStore::CharacterSlots, slotsUsed});
    }

    void Handle(const CharacterSelectRequest& request) {
        // This can also release the character that this session or another one was playing. The
        // reference points into the session, so it holds until the session releases its player.
        const auto& player = world.Activate(session, request.CharacterId);
        // Each activation is a new entity, so the entity's id also serves as the lease.
        AnswerWithPose(CharacterActivated{.CharacterId = request.CharacterId,
                                          .LeaseEpoch = player.EntityId,
                                          .WorldInstanceId = 1,
                                          .EntityId = player.EntityId});
    }

    void Handle(const CharacterReleaseRequest& request) {
        // The answer is built before the release, which destroys the player whose entity id it
        // needs. PlayerOf also makes sure that the named character is the one being released.
        const CharacterReleased released{request.CharacterId, PlayerOf(request).EntityId};
        world.Release(session);
        Answer(released);
    }

    void Handle(const MovementInputRequest& input) {
        // The command is only stored here, and the body moves when the world next steps. The
        // answer therefore confirms receipt; the resulting position follows in a commit.
        PlayerOf(input).Mover.Receive(input);
        Answer(MovementAccepted{input.CharacterId, input.Sequence});
    }

    void Handle(const ReplicationDeliveryFeedback& feedback) {
        // Called for its check alone: feedback that names a character other than the active one
        // must not reach the view.
        PlayerOf(feedback);
        session.View.Confirm(feedback);
    }

    void Handle(const ReplicationResyncRequest& request) {
        // As with feedback, only the check is wanted. The entities enter anew at the next update
        // of the view.
        PlayerOf(request);
        session.View.Resync();
    }

    void Handle(const GatherRequest& request) {
        PlayerOf(request);
        // Node id 0 is refused as malformed, after the check for an active character.
        Require(request.NodeId != 0, RejectCode::Malformed);
        Answer(GatherAccepted{request.CharacterId, request.InteractionRequestId, world.Tick(),
                              session.Acceptance.ContentRevision});
    }

    void Handle(const InventoryGetRequest& request) {
        const auto& inventory = PlayerOf(request).Saved.Items;
        Answer(InventoryPage{request.CharacterId, inventory.Revision, session.Acceptance.ContentRevision,
                             Inventory::SlotCount, request.Offset, inventory.Page(request.Offset)});
    }

    void Handle(const InventoryMoveRequest& request) {
        // The move is made on a copy, so a refusal from it leaves the player's own inventory as it
        // was.
        auto changed = PlayerOf(request).Saved;
        changed.Items.Move(request);
        // The 0 stands in the answer where a split gives the id of its new item; a move makes
        // none.
        KeepInventory(changed, 0);
    }

    void Handle(const InventorySplitRequest& request) {
        auto changed = PlayerOf(request).Saved;
        // The split also works on a copy. The id it returns goes into the answer, so that the
        // client can tell which item is new.
        const auto newInstanceId = changed.Items.Split(request);
        KeepInventory(changed, newInstanceId);
    }

    void Handle(const DeveloperTeleportRequest& request) {
        auto& player = PlayerOf(request);
        const MapPoint destination{request.XMillimeters, request.ZMillimeters};
        // The destination is checked before the body is touched, so a refused teleport leaves the
        // player in place. Water is no obstacle here: only the bounds of the ground count.
        Require(world.Land().Contains(destination), RejectCode::Malformed);
        player.Mover.Teleport(destination, request.YawMilliradians);
        // The body has already been moved, so the pose put into this answer is the one at the
        // destination.
        AnswerWithPose(DeveloperTeleportAccepted{request.CharacterId});
    }

    void Handle(const DeveloperConsoleCommandRequest& request) {
        // An unknown command and a wrong character both raise a refusal before there is an answer
        // to queue.
        Answer(DeveloperConsoleCommandAccepted{RunConsoleCommand(request.Command, PlayerOf(request), world.Land())});
    }

    const base::Uuid& Account() const { return session.Acceptance.Principal.AccountId; }

    Player& PlayerOf(const auto& request) {
        // The test for an active player comes first, because the session may have none. Handlers
        // that act for a character go through here, so a request can't reach one that its session
        // is not playing.
        Require(session.Active && session.Active->Saved.Id() == request.CharacterId, RejectCode::CharacterUnavailable);
        return *session.Active;
    }

    // Takes over a changed copy: first into the store, then into the live player, so that a later
    // release saves the new inventory too. The caller must have an active player.
    void KeepInventory(const Character& changed, std::uint64_t newInstanceId) {
        world.Accounts().Save(changed);
        session.Active->Saved = changed;
        AnswerOnceSaved(InventoryChanged{changed.Id(), changed.Items.Revision, newInstanceId});
    }

    // Completes a record that was filled only in part, which is why it is taken by value. The
    // session must have an active player. The narrowing to 32 bits leaves room for about 2'147 km
    // either way from the origin.
    void AnswerWithPose(auto record) {
        const auto& pose = session.Active->Mover.Where();
        record.XMillimeters = static_cast<std::int32_t>(pose.Position.X);
        record.YMillimeters = static_cast<std::int32_t>(pose.Position.Y);
        record.ZMillimeters = static_cast<std::int32_t>(pose.Position.Z);
        record.YawMilliradians = pose.YawMilliradians;
        record.ZoneTick = world.Tick();
        Answer(record);
    }

    template <class Record>
    void Answer(const Record& record) {
        session.Link.Queue(Reply(Record::Kind, record));
    }

    template <class Record>
    void AnswerOnceSaved(const Record& record) {
        // The edition is read after the caller has changed the store, so the answer waits for that
        // change. The world queues it once the store reports this edition as saved.
        session.HeldAnswers.push_back({Reply(Record::Kind, record), world.Accounts().Edition()});
    }

    /// On the request's channel: in order if the request was reliable, and otherwise once.
    native::Message Reply(MessageKind kind, const auto& record) const {
        const auto& transport = arrival.Header.Transport;
        const auto delivery =
            native::IsReliable(transport.DeliveryClass) ? DeliveryClass::ReliableOrdered : DeliveryClass::Unreliable;
        const native::Route route{delivery, transport.Channel, native::Priority::Reliable};
        // The request's id is copied into the reply, so the client can match the two.
        return {kind, route, arrival.Header.RequestId, PayloadCodec::Encode(record)};
    }

    // These are references, so the exchange must not outlive the call that made it.
    World& world;
    ZoneSession& session;
    const native::Arrival& arrival;
};

}  // namespace

void HandleRequest(World& world, ZoneSession& session, const native::Arrival& arrival) {
    using Kind = MessageKind;
    Exchange exchange(world, session, arrival);
    // Each case must name the type that belongs to its kind, as the payload is decoded by it. Some
    // requests share a refusal kind, such as the three for the inventory, so the client needs the
    // request id to tell them apart.
    switch (arrival.Header.Kind) {
    case Kind::ZoneConnect: return exchange.Run<ZoneConnectRequest>();
    case Kind::Ping: return exchange.Run<Ping>();
    case Kind::ZoneHeartbeat: return exchange.Run<ZoneHeartbeat>();
    case Kind::CharacterList: return exchange.Run<CharacterListRequest>(Kind::CharacterRejected);
    case Kind::CharacterCreate: return exchange.Run<CharacterCreateRequest>(Kind::CharacterCreateRejected);
    case Kind::CharacterSelect: return exchange.Run<CharacterSelectRequest>(Kind::CharacterRejected);
    case Kind::CharacterRelease: return exchange.Run<CharacterReleaseRequest>(Kind::CharacterReleaseRejected);
    case Kind::MovementInput: return exchange.Run<MovementInputRequest>(Kind::MovementRejected);
    case Kind::ReplicationDeliveryFeedback: return exchange.Run<ReplicationDeliveryFeedback>();
    case Kind::ReplicationResyncRequest: return exchange.Run<ReplicationResyncRequest>();
    case Kind::GatherRequest: return exchange.Run<GatherRequest>(Kind::GatherRejected);
    case Kind::InventoryGet: return exchange.Run<InventoryGetRequest>(Kind::InventoryRejected);
    case Kind::InventoryMove: return exchange.Run<InventoryMoveRequest>(Kind::InventoryRejected);
    case Kind::InventorySplit: return exchange.Run<InventorySplitRequest>(Kind::InventoryRejected);
    case Kind::DeveloperTeleport: return exchange.Run<DeveloperTeleportRequest>(Kind::DeveloperTeleportRejected);
    case Kind::DeveloperConsoleCommand:
        return exchange.Run<DeveloperConsoleCommandRequest>(Kind::DeveloperConsoleCommandRejected);
    // A kind without a case is only logged, and the client gets no reply.
    default: base::LogWarning("The zone does not answer {0}.", arrival.Header.Kind);
    }
}

}  // namespace quarne::sandbox
