#pragma once

#include "player/player_contracts.hpp"
#include "protocol/replication_frame.hpp"

namespace quarne::player {

/// Derives a replicated character's motion from the places at which it is drawn, so that it can be animated.
class RemotePlayerMotionSource final : public engine::Component, public IPlayerMotionSource {
public:
    using Mode = protocol::AuthoritativeMovementMode;

    static void Describe(auto& self, auto& json) {
        json.Field(self.referenceRunSpeed, "referenceRunSpeed");
        json.Field(self.velocityResponse, "velocityResponse");
        json.Field(self.teleportResetDistance, "teleportResetDistance");
        json.Field(self.maxVelocitySampleDelta, "maxVelocitySampleDelta");
        json.Field(self.idleSpeedThreshold, "idleSpeedThreshold");
    }

    PlayerMotionSnapshot ReadMotionSnapshot() const override { return snapshot; }

    /// Starts afresh, standing still where the object is.
    void ResetFromTransform(Mode mode);
    /// `facing` is the yaw rotation at which the sample is drawn.
    void ObserveRenderSample(engine::Vec3 position, engine::Quat facing, Mode mode);
    void SetMovementMode(Mode mode);

private:
    struct Sample {
        engine::Vec3 Position;
        double Seconds;
    };

    engine::Vec3 VelocityAfter(const Sample& earlier, const Sample& now) const;
    void RebuildSnapshot(engine::Quat facing, Mode mode);

    /// The speed that counts as full input, in metres a second.
    float referenceRunSpeed = 5.4f;
    /// The rate at which the velocity follows the samples, per second.
    float velocityResponse = 18;
    // Samples that are further apart, in metres or in seconds, tell nothing about the velocity.
    float teleportResetDistance = 4;
    float maxVelocitySampleDelta = 0.15f;
    float idleSpeedThreshold = 0.025f;

    std::optional<Sample> previous;
    engine::Vec3 smoothedVelocity{0};
    PlayerMotionSnapshot snapshot;
};

}  // namespace quarne::player
