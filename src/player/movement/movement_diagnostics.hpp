#pragma once

#include "player/movement/movement_road.hpp"

namespace quarne::player {

/// The yaw of the main camera; NaN without one, or when it looks straight up or down.
float GetCameraYawDegrees(engine::Engine& engine);
/// The level direction in which the kernel takes those axes at that yaw; zero when the library cannot tell.
engine::Vec3 ProjectNetworkDirection(float yawDegrees, CommandAxes axes);

/// "(x,y,z)" and "(x,z)" with three decimals.
std::string MillimeterText(engine::Vec3 position);
std::string LevelText(engine::Vec3 vector);

/// Puts what passes along the movement road into words: a verbose log and a status report.
class MovementDiagnostics {
public:
    MovementDiagnostics(const engine::Component& owner, const MovementRoad& watched) : bridge(owner), road(watched) {}

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    // Each logs, if enabled, what the road has just recorded.
    void LogSend(std::string_view source, engine::Vec2 stick) const;
    void LogAuthoritativePose();
    void LogAcceptance(const protocol::MovementAccepted& accepted) const;
    void LogCommit(bool grounded) const;

    /// Whole lines.
    std::string StatusText() const;
    /// The state of the player in one line, for the probe's report.
    std::string SnapshotText(std::string_view label) const;
    /// Seconds since that moment, or -1 when it never came.
    double AgeOf(double moment) const { return moment > 0 ? bridge.Time().UnscaledNow - moment : -1; }

private:
    std::string InputStatus() const;
    std::string ServerStatus() const;
    std::string_view GateText() const;
    const engine::Component* Motor() const;

    const engine::Component& bridge;
    const MovementRoad& road;
    bool enabled = false;
    double nextAuthorityLogAt = 0;
};

}  // namespace quarne::player
