/*
 * Runs a fixed script of movement phases and writes what the local character and the server made
 * of each into a report. Start opens the report, whose presence is what marks the probe as
 * running, and begins the first phase. Step then advances the script once a frame: it sends
 * commands, takes snapshots and, when a phase's time is up, compares the distance covered with the
 * kernel's direction. After the last phase it asks for a full resync, waits and sums up. Both
 * Complete and Abort end in Close, which hands the input back.
 */
#include "player/movement/movement_probe.hpp"

#include "base/clock.hpp"
#include "base/log.hpp"
#include "player/input/player_input_state.hpp"

namespace quarne::player {

namespace {

using base::Format;

// Axes are the whole numbers sent to the server, Seconds is unscaled time. The phases add up to
// 9.5 s, with the resync wait 10.25 s. The stops let the character come to rest, so that one
// direction does not leak into the next.
struct Phase {
    std::string_view Name;
    CommandAxes Axes;
    double Seconds;
};

// Back and left use the one value that ordinary play never sends.
constexpr Phase Phases[] = {
    {"STOP-0", {}, 0.5},  {"FORWARD", {.Forward = 127}, 1.5}, {"STOP-1", {}, 0.75}, {"RIGHT", {.Strafe = 127}, 1.5},
    {"STOP-2", {}, 0.75}, {"BACK", {.Forward = -128}, 1.5},   {"STOP-3", {}, 0.75}, {"LEFT", {.Strafe = -128}, 1.5},
    {"STOP-4", {}, 0.75},
};

constexpr double SnapshotSeconds = 0.2;
constexpr double ResyncSeconds = 0.75;
// Squared, so a stick deflected by less than 0.00001 counts as untouched.
constexpr float RestingStickSquared = 1e-10f;

}  // namespace

bool MovementProbe::Start() {
    if (IsRunning() || !road.IsOpen())
        return false;
    const auto path = bridge.GetEngine().DataFolder() / "QuarneGame" / "diagnostics" /
                      Format("movement-{0}.log", base::FormatUtcTime("yyyyMMdd-HHmmss"));
    try {
        // If this throws, the optional stays empty, so the probe still counts as not running and
        // lastPath keeps the previous report.
        report.emplace(path, bridge.Time());
    } catch (const base::IoError& error) {
        base::LogWarning("[MOVE-DIAG][TEST] not started: {0}", error.what());
        return false;
    }

    lastPath = path.string();
    // Cleared here and not at the end, so the status can show the last run's counts while idle.
    tally = {};
    diagnostics.SetEnabled(true);
    report->Write("ZELTO AUTOMATED MOVEMENT PROBE v75 control-frame axis diagnostics");
    report->Write(Format("active_entity={0} state={1} stage={2}", road.Port->ActiveEntityId(), road.Port->StateName(),
                         road.Port->NetworkStage()));
    report->Write(diagnostics.SnapshotText("BASELINE"));
    BeginPhase(0);
    return true;
}

// Call it only while the probe runs, since the report is used unchecked. An exception becomes an
// Abort, or the imposed input would outlive the failure.
void MovementProbe::Step() {
    if (!road.IsOpen())
        return Abort("the character left the world");
    if (report->HasFailed())
        return Abort("its report could not be written");
    try {
        Advance();
    } catch (const std::exception& error) {
        Abort(error.what());
    }
}

void MovementProbe::Abort(std::string_view reason) {
    if (!IsRunning())
        return;
    // Must come before Close, which destroys the report.
    report->Write(Format("ABORTED {0}", reason));
    Close();
    base::LogWarning("[MOVE-DIAG][TEST] aborted path='{0}': {1}", lastPath, reason);
}

std::string MovementProbe::StatusText() const {
    // AwaitsResync is asked first because during that wait the index lies one past the table.
    const auto state =
        IsRunning() ? Format("RUNNING:{0}", AwaitsResync() ? "resync" : Phases[progress.Index].Name) : "IDLE";
    return Format("auto_test={0} sends={1} ack={2}..{3}", state, tally.Sends, tally.FirstAck, tally.LastAck);
}

// Writes every pose it is told of, unlike the log, which is held to one in 0.2 s.
void MovementProbe::NoteAuthoritativePose() {
    if (const auto& pose = road.LastAuthoritative; IsRunning() && pose) {
        report->Write(
            Format("AUTH tick={0} pos={1} yaw={2:0.00}", pose->Tick, MillimeterText(pose->Position), pose->YawDegrees));
    }
}

void MovementProbe::NoteAcceptance(const protocol::MovementAccepted& accepted) {
    if (!IsRunning())
        return;
    // Zero stands for "none yet". Answers 41, 42 and 43 leave 41..43 in the tally.
    if (tally.FirstAck == 0)
        tally.FirstAck = accepted.Sequence;
    tally.LastAck = accepted.Sequence;
    report->Write(Format("ACK character={0} seq={1} after_last_send={2:0.000}s", accepted.CharacterId,
                         accepted.Sequence, diagnostics.AgeOf(road.LastSent.At)));
}

// The position is passed in because the road's commit keeps only velocity, mode, sequence and
// tick.
void MovementProbe::NoteCommit(engine::Vec3 position) {
    if (IsRunning()) {
        report->Write(Format("COMMIT seq={0} tick={1} pos={2}", road.LastCommitted.Sequence, road.LastCommitted.Tick,
                             MillimeterText(position)));
    }
}

bool MovementProbe::AwaitsResync() const {
    return progress.Index == std::size(Phases);
}

// Moves on by at most one phase a frame, and the next one counts from now, so a slow frame
// shortens nothing. If FORWARD should end at 2.0 s but the frame comes at 2.3 s, STOP-1 runs until
// 3.05 s.
void MovementProbe::Advance() {
    if (Now() >= progress.EndsAt) {
        if (AwaitsResync())
            return Complete();
        EndPhase();
        if (progress.Index + 1 < std::size(Phases))
            BeginPhase(progress.Index + 1);
        else
            RequestResync();
    }
    // A phase that has just begun sends its first command in this same frame.
    if (!AwaitsResync())
        DrivePhase();
}

void MovementProbe::BeginPhase(std::size_t index) {
    const auto& phase = Phases[index];
    const auto& player = road.Player;
    // The expected direction is fixed at the yaw of this moment; turning during the phase does not
    // change it. Before any server pose, the local position serves as the start. NextSnapshotAt
    // stays 0, so the first DrivePhase takes a snapshot at once.
    progress = {
        .Index = index,
        .EndsAt = Now() + phase.Seconds,
        .Expected = ProjectNetworkDirection(player.MovementYawDegrees(), phase.Axes),
        .LocalStart = player.Position(),
        .AuthoritativeStart = road.LastAuthoritative ? road.LastAuthoritative->Position : player.Position(),
        .EarlierMove = player.Input() ? player.Input()->WrittenFrame().Move : engine::Vec2(0),
    };
    report->Write(Format("PHASE {0} begin forward={1} strafe={2} run=False duration={3:0.00}s controlYaw={4:0.00} "
                         "bodyYaw={5:0.00} cameraYaw={6:0.00} expectedXZ={7}",
                         phase.Name, phase.Axes.Forward, phase.Axes.Strafe, phase.Seconds, player.MovementYawDegrees(),
                         player.BodyYawDegrees(), GetCameraYawDegrees(bridge.GetEngine()),
                         LevelText(progress.Expected)));
    report->Write(diagnostics.SnapshotText(Format("{0}-BEGIN", phase.Name)));
    // The local character gets the same axes as the server. Making the send due spares the new
    // command the rest of the old interval, up to 50 ms at 20 a second.
    Impose(phase.Axes);
    road.MakeSendDue();
}

void MovementProbe::DrivePhase() {
    const auto& phase = Phases[progress.Index];
    if (road.IsSendDue(Now())) {
        // Repeated at the normal rate though the axes stay the same: about 30 commands in 1.5 s.
        // Run and jump stay false, and the road adds the yaw of the moment.
        road.Send({.Axes = phase.Axes}, Now());
        // The counter is raised inside this call, so the line and the summary share one number,
        // starting at 1.
        report->Write(Format("SEND phase={0} n={1} fwd={2} strafe={3} yawDeg={4:0.00} cameraYaw={5:0.00} local={6}",
                             phase.Name, ++tally.Sends, phase.Axes.Forward, phase.Axes.Strafe,
                             road.LastSent.YawDegrees(), GetCameraYawDegrees(bridge.GetEngine()),
                             MillimeterText(road.Player.Position())));
    }
    if (Now() >= progress.NextSnapshotAt) {
        progress.NextSnapshotAt = Now() + SnapshotSeconds;
        report->Write(diagnostics.SnapshotText(phase.Name));
    }
}

// Must run before BeginPhase or RequestResync overwrites the progress it measures from. LOCAL and
// AUTH compare distances covered, COMMIT-VEL the last committed velocity. AUTH is left out if no
// pose has ever come.
void MovementProbe::EndPhase() {
    const auto name = Phases[progress.Index].Name;
    Impose({});
    report->WriteResult("LOCAL", name, progress.Expected, road.Player.Position() - progress.LocalStart);
    if (const auto& pose = road.LastAuthoritative)
        report->WriteResult("AUTH", name, progress.Expected, pose->Position - progress.AuthoritativeStart);
    report->WriteResult("COMMIT-VEL", name, progress.Expected, road.LastCommitted.Velocity);
    if (engine::LengthSquared(progress.EarlierMove) >= RestingStickSquared) {
        report->Write(Format("NOTE phase={0} pre-test input was {1}; test leaves movement cleared for safety.", name,
                             engine::VectorText(progress.EarlierMove)));
    }
    report->Write(diagnostics.SnapshotText(Format("{0}-END", name)));
    report->Write(Format("PHASE {0} end", name));
}

void MovementProbe::RequestResync() {
    // The index one past the table makes AwaitsResync true, which stops the sending. The stick
    // stays imposed at zero until Close.
    progress = {.Index = std::size(Phases), .EndsAt = Now() + ResyncSeconds};
    report->Write("RESYNC requested to test whether owner transform is present in replication.");
    road.Port->RequestFullReplicationResync();
}

// The snapshot's owner_replica field answers what the resync was for. END marks a report that ran
// to completion; an aborted one gets ABORTED instead.
void MovementProbe::Complete() {
    report->Write(diagnostics.SnapshotText("AFTER-RESYNC"));
    report->Write(Format("SUMMARY sends={0} ack_first={1} ack_last={2} owner_auth_seen={3} replicated_entities={4}",
                         tally.Sends, tally.FirstAck, tally.LastAck, road.LastAuthoritative.has_value(),
                         road.Port->EntityCount()));
    report->Write("Interpretation: ACK proves ingress acceptance only; AUTH proves an authoritative owner transform "
                  "returned to this client.");
    report->Write("END");
    Close();
    base::LogInfo("[MOVE-DIAG][TEST] completed path='{0}'", lastPath);
}

// The one way out of a run. The input is looked up again because the player may have gone by now.
void MovementProbe::Close() {
    report.reset();
    if (auto* input = road.Player.Input())
        input->EndImposed();
}

void MovementProbe::Impose(CommandAxes axes) {
    // Strafe is the stick's x and forward its y. No sprint, to match the commands, which are sent
    // without run.
    if (auto* input = road.Player.Input())
        input->Impose(engine::Vec2(axes.Strafe, axes.Forward) / FullAxis, /*sprint=*/false);
}

}  // namespace quarne::player
