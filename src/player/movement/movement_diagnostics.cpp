/*
 * Turns the movement road's record of the last command, the server's answers and its pose into log
 * lines and report text. The Log methods read what the road already holds, so a caller records
 * first and logs afterwards; they stay silent until SetEnabled(true). StatusText and SnapshotText
 * ignore that switch and also read the live player, camera and port. The free functions work out
 * the camera's yaw and the direction the native kernel gives a command, so that expected and real
 * movement can be set side by side. The road is only read here.
 */
#include "player/movement/movement_diagnostics.hpp"

#include "base/log.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/camera.hpp"
#include "session/native/native_library.hpp"
#include "session/native/native_udp_transport.hpp"
#include "world/player_spawn_gate.hpp"

namespace quarne::player {

namespace {

using base::Format;
using engine::Vec3;

// At most one pose line in this many seconds, so five a second however often poses arrive.
constexpr double AuthorityLogSeconds = 0.2;
// Squared length of the level part of a unit forward vector. 0.000001 means a length of 0.001, so
// a view within about 0.06 degrees of straight up or down has no usable yaw.
constexpr float VerticalViewSquared = 0.000001f;

std::string_view OnOff(bool on) {
    return on ? "ON" : "OFF";
}

// The caller picks the word for an absent component. StatusText says "missing", while SnapshotText
// says "OFF", so there an absent component and a disabled one read alike.
std::string_view SwitchText(const engine::Component* component, std::string_view missing) {
    return component ? OnOff(component->IsEnabled()) : missing;
}

std::string Centimeters(Vec3 vector) {
    return Format("({0:0.00},{1:0.00},{2:0.00})", vector.x, vector.y, vector.z);
}

}  // namespace

float GetCameraYawDegrees(engine::Engine& engine) {
    const auto* camera = engine::Camera::Main(engine);
    // Without a camera the vector is zero, which falls under the same threshold as a vertical view
    // and also ends in NaN.
    const Vec3 forward = camera ? camera->Object().Rotation() * engine::Forward : Vec3(0);
    if (forward.x * forward.x + forward.z * forward.z < VerticalViewSquared)
        return std::numeric_limits<float>::quiet_NaN();
    // Yaw is measured from +Z towards +X, hence x before z: a forward of (0,0,1) gives 0 and
    // (1,0,0) gives 90.
    return std::atan2(forward.x, forward.z) * engine::RadiansToDegrees;
}

Vec3 ProjectNetworkDirection(float yawDegrees, CommandAxes axes) {
    try {
        // The kernel wants radians and answers with a flat pair, whose y is the world's z.
        const auto direction = session::NativeUdpTransport::TryProjectMovementDirection(
            axes.Forward, axes.Strafe, yawDegrees * engine::DegreesToRadians);
        return direction ? Vec3(direction->x, 0, direction->y) : Vec3(0);
    } catch (const session::NativeLoadError&) {
        // A library that cannot be loaded must not break a log line or the probe, so it reads like
        // an empty answer: no direction.
        return Vec3(0);
    }
}

std::string MillimeterText(Vec3 position) {
    return Format("({0:0.000},{1:0.000},{2:0.000})", position.x, position.y, position.z);
}

std::string LevelText(Vec3 vector) {
    return Format("({0:0.000},{1:0.000})", vector.x, vector.z);
}

// Logs the change even when switching off, and also when the value stays the same. The probe calls
// this at its start and leaves the log on when it ends.
void MovementDiagnostics::SetEnabled(bool value) {
    enabled = value;
    base::LogInfo("[MOVE-DIAG] {0} local={1}", enabled ? "ENABLED" : "DISABLED",
                  road.Player.Exists() ? engine::VectorText(road.Player.Position()) : "missing");
}

// Call it after the road's Send, because all but the source and the stick comes from LastSent or
// the live player. The stick is what was asked for, "wire" is what went out as whole numbers. The
// expected direction uses the yaw that was sent, not the camera's, so a difference between the two
// shows up in the line.
void MovementDiagnostics::LogSend(std::string_view source, engine::Vec2 stick) const {
    if (!enabled)
        return;
    const auto& sent = road.LastSent;
    base::LogInfo("[MOVE-DIAG][SEND] source={0} input=({1:0.00},{2:0.00}) wire=({3},{4}) run={5} jump={6} "
                  "yawDeg={7:0.0} cameraYaw={8:0.0} expectedXZ={9} local={10} gate={11}",
                  source, stick.x, stick.y, sent.Axes.Forward, sent.Axes.Strafe, sent.Run, sent.Jump, sent.YawDegrees(),
                  GetCameraYawDegrees(bridge.GetEngine()),
                  LevelText(ProjectNetworkDirection(sent.YawDegrees(), sent.Axes)), Centimeters(road.Player.Position()),
                  road.Player.IsGated() ? "CLOSED" : "OPEN");
}

// Not const like its siblings, since it moves the time of the next line. That time counts from the
// line just written: after one at 10.00 s, poses are skipped until 10.20 s.
void MovementDiagnostics::LogAuthoritativePose() {
    const double now = bridge.Time().UnscaledNow;
    if (!enabled || now < nextAuthorityLogAt || !road.LastAuthoritative)
        return;
    nextAuthorityLogAt = now + AuthorityLogSeconds;
    const auto& server = *road.LastAuthoritative;
    // Local minus server: the delta points from the server's pose to where the character stands
    // here.
    const Vec3 delta = road.Player.Position() - server.Position;
    base::LogInfo("[MOVE-DIAG][AUTH] tick={0} server={1} yaw={2:0.0} local={3} delta={4} dist={5:0.00}", server.Tick,
                  Centimeters(server.Position), server.YawDegrees, Centimeters(road.Player.Position()),
                  Centimeters(delta), glm::length(delta));
}

// The age is that of the latest command, not of the one this sequence answers. With a command
// every 50 ms, an answer that took 120 ms shows about 20 ms.
void MovementDiagnostics::LogAcceptance(const protocol::MovementAccepted& accepted) const {
    if (enabled) {
        base::LogInfo("[MOVE-DIAG][ACK] server accepted character={0} sequence={1} afterSend={2:0.000}s",
                      accepted.CharacterId, accepted.Sequence, AgeOf(road.LastSent.At));
    }
}

// Reads the commit from the road, so LastCommitted must be set before. Grounded comes as an
// argument because the record holds only the mode.
void MovementDiagnostics::LogCommit(bool grounded) const {
    const auto& commit = road.LastCommitted;
    if (enabled) {
        base::LogInfo("[MOVE-DIAG][COMMIT] seq={0} tick={1} vel={2} mode={3} grounded={4}", commit.Sequence,
                      commit.Tick, Centimeters(commit.Velocity), commit.Mode, grounded);
    }
}

// Each part ends its own last line, so the bridge can append the probe's text directly.
std::string MovementDiagnostics::StatusText() const {
    const auto& player = road.Player;
    // Only a closed gate has a reason to show. Otherwise GateText tells an open gate from a
    // missing one.
    const auto gate = player.IsGated() ? "CLOSED:" + player.Gate()->Reason() : std::string(GateText());
    return Format("MOVE DEBUG verbose={0} gate={1} authority={2}\n", OnOff(enabled), gate, road.HasAuthority) +
           InputStatus() + ServerStatus() +
           Format("local pos={0} reconcileMode={1} controller={2} motor={3}\n", Centimeters(player.Position()),
                  static_cast<std::uint32_t>(road.LastReconcileMode), SwitchText(player.Controller(), "missing"),
                  SwitchText(Motor(), "missing"));
}

// Besides the current input it shows where full forward and full right would lead at this yaw,
// even with the stick at rest. That makes a swapped or mirrored axis visible without moving.
std::string MovementDiagnostics::InputStatus() const {
    const auto input = road.Player.ReadInput();
    const float yaw = road.Player.MovementYawDegrees();
    const Vec3 forward = ProjectNetworkDirection(yaw, QuantizeStick({0, 1}));
    const Vec3 right = ProjectNetworkDirection(yaw, QuantizeStick({1, 0}));
    const auto& sent = road.LastSent;
    return Format("input move=({0:0.00},{1:0.00}) look=({2:0.00},{3:0.00}) sprint={4} jumpHeld={5} jumpGen={6}\n",
                  input.Move.x, input.Move.y, input.Look.x, input.Look.y, input.Sprint, input.Jump,
                  input.JumpPressGeneration) +
           Format("control yaw={0:0.0} bodyYaw={1:0.0} cameraYaw={2:0.0} fwd=({3:0.00},{4:0.00}) "
                  "right=({5:0.00},{6:0.00})\n",
                  yaw, road.Player.BodyYawDegrees(), GetCameraYawDegrees(bridge.GetEngine()), forward.x, forward.z,
                  right.x, right.z) +
           Format("sent fwd={0} strafe={1} yaw={2:0.0} run={3} jump={4} age={5:0.000}s\n", sent.Axes.Forward,
                  sent.Axes.Strafe, sent.YawDegrees(), sent.Run, sent.Jump, AgeOf(sent.At));
}

// Three separate stages: the command accepted, the movement committed, the pose received. Each has
// its own age, so one that has stalled stands out; -1 means that it never came.
std::string MovementDiagnostics::ServerStatus() const {
    const auto& commit = road.LastCommitted;
    const auto& pose = road.LastAuthoritative;
    const auto poseText = pose ? Format("pos={0} yaw={1:0.0} tick={2} age={3:0.000}s", Centimeters(pose->Position),
                                        pose->YawDegrees, pose->Tick, AgeOf(pose->At))
                               : "missing";
    return Format("server_admission seq={0} age={1:0.000}s committed={2}@{3} vel=({4:0.00},{5:0.00}) age={6:0.000}s\n"
                  "server_auth {7}\n",
                  road.LastAccepted.Sequence, AgeOf(road.LastAccepted.At), commit.Sequence, commit.Tick,
                  commit.Velocity.x, commit.Velocity.z, AgeOf(commit.At), poseText);
}

// Needs road.Port to be set; the probe makes sure of that with IsOpen before it asks.
std::string MovementDiagnostics::SnapshotText(std::string_view label) const {
    const auto& player = road.Player;
    const auto replica = road.Port->TryGetEntity(road.Port->ActiveEntityId());
    // An entity that is known but has no transform also counts as "NO", since the question is
    // whether the owner's position is replicated.
    const auto replicaText = replica && replica->HasTransform
                                 ? Format("YES tick={0} pos={1}", replica->LastTick, MillimeterText(replica->Position))
                                 : "NO";
    return Format("SNAP {0} local={1} controlYaw={2:0.00} bodyYaw={3:0.00} cameraYaw={4:0.00} gate={5} commitVel={6} "
                  "controller={7} motor={8} entities={9} owner_replica={10}",
                  label, MillimeterText(player.Position()), player.MovementYawDegrees(), player.BodyYawDegrees(),
                  GetCameraYawDegrees(bridge.GetEngine()), GateText(), LevelText(road.LastCommitted.Velocity),
                  SwitchText(player.Controller(), "OFF"), SwitchText(Motor(), "OFF"), road.Port->EntityCount(),
                  replicaText);
}

std::string_view MovementDiagnostics::GateText() const {
    if (!road.Player.Gate())
        return "missing";
    return road.Player.IsGated() ? "CLOSED" : "OPEN";
}

// Casts from the locomotion's interface to the component behind it, to read its enabled switch.
// Null when there is no locomotion or it is not a component.
const engine::Component* MovementDiagnostics::Motor() const {
    return dynamic_cast<const engine::Component*>(road.Player.Locomotion());
}

}  // namespace quarne::player
