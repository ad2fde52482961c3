#pragma once

#include "native/transport/udp_socket.hpp"
#include "sandbox/accounts/account_store.hpp"
#include "sandbox/zone/crowd.hpp"
#include "sandbox/zone/zone_session.hpp"

namespace quarne::sandbox {

/// The zone's clients and everything that moves in it.
class World {
public:
    using SessionMap = std::map<native::SocketAddress, ZoneSession>;

    World(const Ground& land, AccountStore& accountStore, int crowdSize)
        : ground(land), accounts(accountStore), crowd(land, crowdSize) {}
    /// Saves where the players stand.
    ~World();

    /// Takes the character from any session that still holds it: a client that went away never says so.
    Player& Activate(ZoneSession& session, std::uint64_t characterId);
    /// Does nothing for a session without a character.
    void Release(ZoneSession& session);
    /// Moves everything by one tick and tells every client.
    void Step();

    std::vector<Entity> Entities() const;
    void SetCrowdMoving(bool moving) { crowdMoves = moving; }

    SessionMap& Sessions() { return sessions; }
    const Ground& Land() const { return ground; }
    AccountStore& Accounts() { return accounts; }
    std::uint64_t Tick() const { return tick; }

private:
    void ConfirmSavedChanges(ZoneSession& session) const;
    void Tell(ZoneSession& session, std::span<const Entity> entities) const;

    const Ground& ground;
    AccountStore& accounts;
    Crowd crowd;
    bool crowdMoves = true;
    SessionMap sessions;
    std::uint64_t tick = 1;
    std::uint64_t lastPlayerEntityId = 1'000'000;  ///< Far above the crowd's.
};

}  // namespace quarne::sandbox
