#pragma once

#include "base/signal.hpp"
#include "native/movement/prediction.hpp"
#include "protocol/payload_codec.hpp"
#include "sandbox/faulty_link.hpp"
#include "sandbox/zone/player_body.hpp"

namespace quarne::tests {

/// The library's prediction and the sandbox's body, joined by a faulty link that runs on a stepped clock instead of
/// sockets. Minutes of play take a moment, and come out the same every time. For suites that link the sandbox.
class SteppedLink {
public:
    static constexpr std::uint64_t EntityId = 7;

    SteppedLink(const sandbox::Ground& land, const sandbox::LinkFaults& faults, std::uint32_t seed = 1)
        : Server(land, land.SpawnPoint(), 0), forth(faults, seed), back(faults, seed + 1) {
        Client.SetEntity(EntityId);
        Rebase();
    }

    native::Time Now() const { return now; }

    /// Runs the server's ticks and delivers its commits, as happens before each frame.
    void Advance(native::Time frame) {
        for (now += frame; nextTickAt <= now; nextTickAt += std::chrono::milliseconds(sandbox::TickMillis))
            Tick();
        while (const auto parcel = back.TryTake(now))
            Deliver(protocol::PayloadCodec::Decode<protocol::OwnerMovementCommitted>(parcel->Datagram));
    }

    void Send(const native::kernel::Controls& controls) {
        const auto input = Client.Prepare(controls, now);
        const protocol::MovementInputRequest request{
            .ClientTick = input.ClientTick,
            .Sequence = input.Sequence,
            .Forward = controls.Forward,
            .Strafe = controls.Strafe,
            .YawMilliradians = controls.YawMilliradians,
            .RequestedMode = controls.Mode,
            .JumpRequested = controls.Jump,
            .RedundantSequence = input.RedundantSequence,
            .RedundantClientTick = input.RedundantClientTick,
            .RedundantForward = input.RedundantForward,
            .RedundantStrafe = input.RedundantStrafe,
            .RedundantYawMilliradians = input.RedundantYawMilliradians,
            .RedundantRequestedMode = protocol::MovementModeRequest{input.RedundantRequestedMode},
            .RedundantJumpRequested = input.RedundantJumpRequested != 0,
        };
        forth.Put({protocol::PayloadCodec::Encode(request)}, now);
    }

    /// Restarts the prediction where the server has the body.
    void Rebase() {
        NativeLocalMovementRebase rebase{.EntityId = EntityId, .AuthoritativeTick = ++tick};
        native::SetPosition(rebase, Server.Where().Position);
        Client.Rebase(rebase, now);
    }

    NativeStats Statistics() const {
        NativeStats stats{};
        Client.Report(stats, now);
        return stats;
    }

    sandbox::PlayerBody Server;
    native::Prediction Client;
    /// Where the body was shown to others in each tick.
    std::vector<native::Vector> ShownToOthers;
    /// The server ignores the client's ticks and plays the latest command for each tick of its own.
    bool ServerKeepsItsOwnTime = false;
    base::Signal<protocol::OwnerMovementCommitted> Committed;

private:
    void Tick() {
        while (const auto parcel = forth.TryTake(nextTickAt)) {
            latest = protocol::PayloadCodec::Decode<protocol::MovementInputRequest>(parcel->Datagram);
            if (!ServerKeepsItsOwnTime)
                Server.Receive(latest);
        }
        if (ServerKeepsItsOwnTime)
            Server.Receive(
                {{}, 0, tick, tick, latest.Forward, latest.Strafe, latest.YawMilliradians, latest.RequestedMode});
        Server.Tick();
        auto commit = Server.Commit();
        commit.Sequence = latest.Sequence;
        commit.AuthoritativeTick = ++tick;
        back.Put({protocol::PayloadCodec::Encode(commit)}, nextTickAt);
        ShownToOthers.push_back(Server.Shown().Position);
    }

    void Deliver(const protocol::OwnerMovementCommitted& received) {
        NativeLocalMovementCommit commit{.EntityId = EntityId,
                                         .Sequence = received.Sequence,
                                         .AuthoritativeTick = received.AuthoritativeTick,
                                         .MovementEpoch = received.MovementEpoch,
                                         .MovementMode = static_cast<std::uint8_t>(received.MovementMode),
                                         .GroundYMillimeters = received.GroundYMillimeters};
        native::SetPosition(commit, native::PositionOf(received));
        native::kernel::SetMotion(commit, native::kernel::MotionOf(received));
        Client.Commit(commit, now);
        Committed.Raise(received);
    }

    sandbox::FaultyLink forth;
    sandbox::FaultyLink back;
    protocol::MovementInputRequest latest;
    native::Time now{};
    native::Time nextTickAt{};
    std::uint64_t tick = 0;
};

}  // namespace quarne::tests
