#include "player/movement/movement_road.hpp"

namespace quarne::player {

bool MovementRoad::IsSendDue(double now) const {
    // Frames that add up to the interval must not miss it by the rounding of their sum.
    constexpr double RoundingSeconds = 1e-9;
    return now + RoundingSeconds >= nextSendAt;
}

void MovementRoad::Send(const MovementCommand& command, double now) {
    const float yawRadians = engine::DeltaAngle(0, Player.MovementYawDegrees()) * engine::DegreesToRadians;
    WaitOneInterval(now);
    Port->Move(command.Axes.Forward, command.Axes.Strafe, yawRadians, command.Run, command.Jump);
    LastSent = {command, yawRadians, now};
}

}  // namespace quarne::player
