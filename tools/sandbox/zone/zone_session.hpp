#pragma once

#include "native/transport/connection.hpp"
#include "protocol/records/zone.hpp"
#include "sandbox/accounts/background_writer.hpp"
#include "sandbox/accounts/character.hpp"
#include "sandbox/zone/player_body.hpp"
#include "sandbox/zone/replicator.hpp"

#include <deque>

namespace quarne::sandbox {

/// A character while it is in the world.
struct Player {
    Character Saved;
    std::uint64_t EntityId = 0;
    PlayerBody Mover;
    /// The client has acknowledged the activation, and so won't discard what it is told of the world.
    bool Settled = false;
};

/// Confirms a change, and so waits until that is on disk.
struct HeldAnswer {
    native::Message Answer;
    BackgroundWriter::Edition Awaited = 0;
};

/// One client that the zone has admitted.
struct ZoneSession {
    native::Connection Link;
    std::string Ticket;
    /// The request that admitted it.
    std::uint64_t AdmittedBy = 0;
    protocol::ZoneAccepted Acceptance;
    std::optional<Player> Active;
    Replicator View;
    std::deque<HeldAnswer> HeldAnswers;
};

}  // namespace quarne::sandbox
