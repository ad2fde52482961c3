/*
 * Steps the zone and moves characters between the account store and the sessions. Each step first
 * moves the crowd and the players, then takes one list of entities, and only then tells the
 * clients, so that they all see the same moment. Activating a character first releases it wherever
 * it is in use, and a release writes its last place back to the store. Answers held for a save are
 * queued at the start of the step after it has completed.
 */
#include "sandbox/zone/world.hpp"

#include "protocol/replication_codec.hpp"
#include "sandbox/refusal.hpp"

namespace quarne::sandbox {
namespace {

using native::DeliveryClass;
using native::Priority;
using native::TransportChannel;

constexpr native::Route CommitRoute{DeliveryClass::UnreliableSequenced, TransportChannel::RealtimeInput,
                                    Priority::Realtime, 1};
constexpr native::Route FrameRoute{DeliveryClass::RecoveryManaged, TransportChannel::ReplicationReplaceable,
                                   Priority::Background};
constexpr native::Route NoticeRoute{DeliveryClass::ReliableOrdered, TransportChannel::SessionControl,
                                    Priority::Critical};

}  // namespace

// Players still in the world are released, so that their last places are handed to the store.
World::~World() {
    for (auto& [address, session] : sessions)
        Release(session);
}

Player& World::Activate(ZoneSession& session, std::uint64_t characterId) {
    // The search covers only the characters of the session's own account, so another account's id
    // is refused like an unknown one. The result is a copy.
    const auto find = [&] {
        const auto characters = accounts.CharactersOf(session.Acceptance.Principal.AccountId);
        const auto found = std::ranges::find(characters, characterId, &Character::Id);
        Require(found != characters.end(), RejectCode::CharacterUnavailable);
        return *found;
    };
    // A client that is refused takes itself to have no character, so it lets go of its own first.
    Release(session);
    // Looked up after the release, which may have just saved a new last place for this very
    // character.
    auto character = find();
    for (auto& [address, other] : sessions) {
        if (other.Active && other.Active->Saved.Id() == characterId) {
            // The notice needs the entity id, so it is built before the release discards the
            // player.
            other.Link.Queue(MessageOf(protocol::CharacterReleased{characterId, other.Active->EntityId}, NoticeRoute));
            Release(other);
            // The release has saved newer data, so the earlier copy is out of date and is fetched
            // again.
            character = find();
        }
    }

    auto place = character.LastSeen;
    // A new character has no last place, and a stored one may lie outside the ground; both start
    // at the spawn point.
    if (!place || !ground.Contains({place->X, place->Z}))
        place = {ground.SpawnPoint().X, ground.SpawnPoint().Z};
    // The records of the view are dropped, so everything in sight is sent as an Enter again.
    session.View.Restart();
    base::LogInfo("{0} entered the world.", character.Summary.Name);
    // Each activation takes a new entity id, even when the same character returns.
    return session.Active.emplace(
        Player{std::move(character), ++lastPlayerEntityId, PlayerBody(ground, {place->X, place->Z}, place->Yaw)});
}

void World::Release(ZoneSession& session) {
    // Nothing happens without an active player, so callers need not check first.
    if (!session.Active)
        return;
    auto& character = session.Active->Saved;
    const auto& pose = session.Active->Mover.Where();
    character.LastSeen = {pose.Position.X, pose.Position.Z, pose.YawMilliradians};
    accounts.Save(character);
    base::LogInfo("{0} left the world.", character.Summary.Name);
    // This comes last, because the character and pose used above are references into the player.
    session.Active.reset();
}

void World::Step() {
    ++tick;
    if (crowdMoves)
        crowd.Step(TickMillis);
    for (auto& [address, session] : sessions) {
        // Saved changes are confirmed even for a session without an active player, such as one
        // that has just created a character.
        ConfirmSavedChanges(session);
        if (session.Active)
            session.Active->Mover.Tick();
    }

    const auto entities = Entities();
    for (auto& [address, session] : sessions) {
        // Once the link has had everything acknowledged, Settled stays true, so later
        // unacknowledged messages don't stop the updates. Until then the client gets neither
        // commits nor frames.
        if (session.Active && (session.Active->Settled |= session.Link.AllAcknowledged()))
            Tell(session, entities);
    }
}

void World::ConfirmSavedChanges(ZoneSession& session) const {
    // The loop stops at the first answer whose save is still pending, so the answers keep their
    // order.
    for (auto& held = session.HeldAnswers; !held.empty() && accounts.IsSaved(held.front().Awaited); held.pop_front())
        session.Link.Queue(std::move(held.front().Answer));
}

void World::Tell(ZoneSession& session, std::span<const Entity> entities) const {
    const auto& player = *session.Active;
    auto commit = player.Mover.Commit();
    commit.CharacterId = player.Saved.Id();
    commit.AuthoritativeTick = tick;
    session.Link.Queue(MessageOf(commit, CommitRoute));

    const auto epoch = session.Acceptance.ReplicationEpoch;
    // Sight is measured from the player's shown position, the same delayed view that the entity
    // list holds. The list includes the client's own player.
    for (const auto& batch : session.View.Update(tick, entities, player.Mover.Shown().Position)) {
        // A batch may be encoded as more than one frame, and each of them carries the id of its
        // batch.
        for (auto& frame : protocol::ReplicationCodec::EncodeBatch(epoch, tick, batch.Operations))
            session.Link.Queue({protocol::MessageKind::ReplicationFrame, FrameRoute, batch.BatchId, std::move(frame)});
    }
}

std::vector<Entity> World::Entities() const {
    std::vector<Entity> entities;
    crowd.AppendTo(entities);
    for (const auto& [address, session] : sessions) {
        // A session without an active player adds nothing, though it may still be connected.
        if (session.Active)
            entities.push_back(
                {session.Active->EntityId, protocol::ReplicatedKind::Player, session.Active->Mover.Shown()});
    }
    return entities;
}

}  // namespace quarne::sandbox
