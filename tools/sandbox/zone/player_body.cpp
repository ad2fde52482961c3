/*
 * Replays a client's movement commands on a body and offers two views of the result: the newest
 * state for the client itself, and a delayed, evenly paced position for others. Receiving only
 * stores commands; the tick plays them in order of sequence, and each stretch played adds a
 * footprint to the trail. The tick then moves the shown time along that trail and drops the
 * footprints it no longer needs. A teleport plays what is waiting before it starts the body and
 * the trail afresh.
 */
#include "sandbox/zone/player_body.hpp"

namespace quarne::sandbox {
namespace {

using protocol::MovementDiscontinuityReason;

constexpr std::uint8_t StateVersion = 1;
constexpr std::uint64_t LongestIntervalMillis = 1'000;
/// Enough of the path in hand to walk on while one command is lost.
constexpr std::int64_t ShownLagMillis = 130;
constexpr std::int64_t LongestLagMillis = 1'000;

}  // namespace

// The trail begins with one footprint at time 0 and never becomes empty, so its ends can be read
// without a check.
PlayerBody::PlayerBody(const Ground& land, MapPoint point, std::int16_t yawMilliradians)
    : ground(&land), body(land, point, yawMilliradians), trail{{0, body.Where()}} {}

void PlayerBody::Receive(const protocol::MovementInputRequest& input) {
    const native::Command commands[] = {
        {input.RedundantSequence,
         input.RedundantClientTick,
         {input.RedundantForward, input.RedundantStrafe, input.RedundantYawMilliradians, input.RedundantRequestedMode,
          input.RedundantJumpRequested}},
        {input.Sequence,
         input.ClientTick,
         {input.Forward, input.Strafe, input.YawMilliradians, input.RequestedMode, input.JumpRequested}},
    };
    // Each input repeats an earlier command, which makes up for a lost datagram. A sequence
    // already played is skipped, so a late command can't move the body twice, and the map keeps
    // the first copy of one that is still waiting.
    for (const auto& command : commands) {
        if (command.Sequence > played.Sequence)
            waiting.emplace(command.Sequence, command);
    }
}

void PlayerBody::Tick() {
    PlayWaitingCommands();

    // The shown body walks up to a fifth faster or slower to keep its distance.
    const auto newest = trail.back().Millis;
    // The excess is how far the lag would stray from 130 ms after an ordinary step. An excess of
    // 80 adds 80 / 16 = 5 ms, so the shown time moves by 55; from 160 on, the limit of 10 ms
    // holds.
    const auto excess = newest - shownMillis - TickMillis - ShownLagMillis;
    const auto hurry = std::clamp<std::int64_t>(excess / 16, -TickMillis / 5, TickMillis / 5);
    // The shown time can't pass the newest footprint, so the shown body stops there when commands
    // stay away. After a long burst it skips ahead to stay within a second.
    shownMillis = std::clamp(shownMillis + TickMillis + hurry, newest - LongestLagMillis, newest);
    // The front stays the last footprint at or before the shown time, which is where Shown starts
    // to interpolate.
    while (trail.size() > 1 && trail[1].Millis <= shownMillis)
        trail.pop_front();
}

void PlayerBody::PlayWaitingCommands() {
    for (const auto& [sequence, command] : waiting) {
        native::PlayInterval(played.Controls, command.Controls, MillisUntil(command),
                             [this](const native::kernel::Controls& controls, int millis) {
                                 body.Step(controls, millis);
                                 trail.push_back({trail.back().Millis + millis, body.Where()});
                             });
        // This must be updated inside the loop, because the next command's interval is measured
        // from it.
        played = command;
    }
    // The reason is told until the client has moved on from it, so that one lost commit doesn't hide it.
    if (!waiting.empty())
        discontinuity = MovementDiscontinuityReason::None;
    waiting.clear();
}

int PlayerBody::MillisUntil(const native::Command& command) const {
    // A client whose ticks merely count its commands is taken to send them at the usual rate.
    const auto commands = command.Sequence - played.Sequence;
    // From sequence 10 at tick 1'000 to sequence 11 at tick 1'033, the ticks grow by more than the
    // one command, so 33 ms are played. The test also catches a tick that runs backwards, which
    // keeps the unsigned subtraction below from wrapping.
    if (played.Sequence == 0 || command.ClientTick <= played.ClientTick + commands)
        return native::UsualCommandMillis;
    return static_cast<int>(std::min(command.ClientTick - played.ClientTick, LongestIntervalMillis));
}

void PlayerBody::Teleport(MapPoint point, std::int16_t yawMilliradians) {
    // Commands already received belong to the old place. Playing them also clears the reason, so
    // the new one is set afterwards.
    PlayWaitingCommands();
    body = Body(*ground, point, yawMilliradians);
    // The sequence and client tick stay, so old commands are still skipped and the next interval
    // is still measured correctly.
    played.Controls = {.YawMilliradians = yawMilliradians};
    // With a single footprint at the shown time, others see the body jump at once rather than
    // glide across the gap.
    trail = {{shownMillis, body.Where()}};
    ++epoch;
    discontinuity = MovementDiscontinuityReason::Teleport;
}

protocol::OwnerMovementCommitted PlayerBody::Commit() const {
    protocol::OwnerMovementCommitted commit{
        .StateVersion = StateVersion,
        .MovementEpoch = epoch,
        .DiscontinuityReason = discontinuity,
        .Sequence = played.Sequence,
        .MovementMode = Where().Mode,
        .GroundYMillimeters = static_cast<std::int32_t>(body.GroundHeight()),
        .YawMilliradians = Where().YawMilliradians,
    };
    native::SetPosition(commit, Where().Position);
    native::kernel::SetMotion(commit, body.Motion());
    return commit;
}

Pose PlayerBody::Shown() const {
    auto [millis, pose] = trail.front();
    if (trail.size() > 1) {
        const auto& next = trail[1];
        // With footprints at 100 and 150 and a shown time of 120, the share is 0.4. Only the
        // position is blended; yaw and mode stay those of the earlier footprint.
        const double share = static_cast<double>(shownMillis - millis) / static_cast<double>(next.Millis - millis);
        pose.Position += (next.At.Position - pose.Position).Scaled(share);
    }
    return pose;
}

}  // namespace quarne::sandbox
