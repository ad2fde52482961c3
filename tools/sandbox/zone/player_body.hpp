#pragma once

#include "native/movement/command.hpp"
#include "protocol/records/movement.hpp"
#include "sandbox/zone/body.hpp"

#include <deque>
#include <map>

namespace quarne::sandbox {

inline constexpr int TicksPerSecond = 20;
inline constexpr int TickMillis = 1'000 / TicksPerSecond;

/// A body that a client's commands move.
///
/// It lives on the client's time: each command advances it to the client tick at which the command was made. So a
/// commit shows the very moment that the client predicted, however late or unevenly the commands came.
class PlayerBody {
public:
    PlayerBody(const Ground& land, MapPoint point, std::int16_t yawMilliradians);

    void Receive(const protocol::MovementInputRequest& input);
    /// Plays the commands that have come.
    void Tick();
    void Teleport(MapPoint point, std::int16_t yawMilliradians);

    /// The character and the zone's tick are left to the caller.
    protocol::OwnerMovementCommitted Commit() const;
    const Pose& Where() const { return body.Where(); }
    /// What others see: the same path a little later, at an even pace.
    Pose Shown() const;

private:
    struct Footprint {
        std::int64_t Millis = 0;
        Pose At;
    };

    void PlayWaitingCommands();
    int MillisUntil(const native::Command& command) const;

    const Ground* ground;
    Body body;
    std::uint32_t epoch = 1;
    protocol::MovementDiscontinuityReason discontinuity = protocol::MovementDiscontinuityReason::CharacterActivated;
    native::Command played;
    std::map<std::uint64_t, native::Command> waiting;
    std::deque<Footprint> trail;
    std::int64_t shownMillis = 0;
};

}  // namespace quarne::sandbox
