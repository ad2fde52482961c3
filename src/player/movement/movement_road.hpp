#pragma once

#include "player/movement/controlled_player.hpp"
#include "player/movement/quantization.hpp"
#include "ports/local_player_network_port.hpp"

namespace quarne::player {

struct MovementCommand {
    CommandAxes Axes;
    bool Run = false;
    bool Jump = false;
};

/// The two ends of the way between the player and the server, and the last thing that passed along it of each kind.
/// The input bridge keeps it; its diagnostics read it. Times are unscaled seconds, and 0 means never.
struct MovementRoad {
    struct SentCommand : MovementCommand {
        float YawRadians = 0;
        double At = 0;

        float YawDegrees() const { return YawRadians * engine::RadiansToDegrees; }
    };

    struct Acceptance {
        std::uint64_t Sequence = 0;
        double At = 0;
    };

    struct Commit {
        std::uint64_t Sequence = 0;
        std::uint64_t Tick = 0;
        engine::Vec3 Velocity{0};
        protocol::AuthoritativeMovementMode Mode = protocol::AuthoritativeMovementMode::Grounded;
        double At = 0;
    };

    struct ReplicatedPose {
        engine::Vec3 Position{0};
        float YawDegrees = 0;
        std::uint64_t Tick = 0;
        double At = 0;
    };

    std::shared_ptr<ports::ILocalPlayerNetworkPort> Port;
    ControlledPlayer Player;
    /// Commands a second; less than 1 counts as 1.
    float SendRateHz = 20;
    /// The server has placed this character, and it has not left since.
    bool HasAuthority = false;

    SentCommand LastSent;
    Acceptance LastAccepted;
    Commit LastCommitted;
    std::optional<ReplicatedPose> LastAuthoritative;
    ports::CorrectionMode LastReconcileMode = ports::CorrectionMode::None;

    bool IsOpen() const { return Port && Port->IsInWorld() && Player.Exists(); }

    /// Whether the next command may go. The interval counts from the last one, so a slow frame causes no burst.
    bool IsSendDue(double now) const;
    void WaitOneInterval(double now) { nextSendAt = now + 1.0 / std::max(1.0f, SendRateHz); }
    void MakeSendDue() { nextSendAt = 0; }
    /// Sends the command with the player's movement yaw.
    void Send(const MovementCommand& command, double now);

private:
    double nextSendAt = 0;
};

}  // namespace quarne::player
