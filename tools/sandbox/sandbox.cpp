/*
 * Wires the accounts, tickets, world and two listeners into one sandbox. Sign-in and zone share
 * the account store and the ticket office, while the world is touched under the zone listener's
 * lock.
 */
#include "sandbox/sandbox.hpp"

#include "sandbox/accounts/auth_service.hpp"
#include "sandbox/zone/zone_service.hpp"

namespace quarne::sandbox {

/// Signing in has a thread to itself, because hashing a password takes several of the zone's ticks.
struct Sandbox::Servers {
    explicit Servers(const Options& options)
        : Land(options.Land), Accounts(options.DataFolder, options.PasswordIterations),
          Realm(*Land, Accounts, options.Crowd), Zone(Realm, Tickets),
          ZoneListener(Zone, options.ZonePort, options.Faults), Auth(Accounts, Tickets, ZoneListener.Port()),
          AuthListener(Auth, options.AuthPort, options.Faults) {}

    // Members are built in this order: Auth needs the port that ZoneListener has bound.
    // Destruction runs backwards, so each listener's thread ends before the service it calls.
    std::shared_ptr<const Ground> Land;
    AccountStore Accounts;
    TicketOffice Tickets;
    World Realm;
    ZoneService Zone;
    Listener ZoneListener;
    AuthService Auth;
    Listener AuthListener;
};

Sandbox::Sandbox(const Options& options) : servers(std::make_unique<Servers>(options)) {}

// Defaulted here, where Servers is complete, as unique_ptr needs to delete it.
Sandbox::~Sandbox() = default;

std::uint16_t Sandbox::AuthPort() const {
    return servers->AuthListener.Port();
}

std::uint16_t Sandbox::ZonePort() const {
    return servers->ZoneListener.Port();
}

void Sandbox::SetFaults(const LinkFaults& faults) {
    servers->AuthListener.SetFaults(faults);
    servers->ZoneListener.SetFaults(faults);
}

void Sandbox::SetCrowdMoving(bool moving) {
    const auto paused = servers->ZoneListener.Pause();
    servers->Realm.SetCrowdMoving(moving);
}

std::vector<Entity> Sandbox::Entities() const {
    // Held until the returned list is built, so it shows one moment between turns.
    const auto paused = servers->ZoneListener.Pause();
    return servers->Realm.Entities();
}

}  // namespace quarne::sandbox
