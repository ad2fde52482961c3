#pragma once

#include "protocol/replication_frame.hpp"
#include "sandbox/zone/body.hpp"

namespace quarne::sandbox {

/// What the zone shows of a player, a creature or a vehicle.
struct Entity {
    std::uint64_t Id = 0;
    protocol::ReplicatedKind Kind = protocol::ReplicatedKind::Player;
    Pose At;
};

}  // namespace quarne::sandbox
