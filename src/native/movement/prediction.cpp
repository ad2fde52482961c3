/*
 * Commands flow out and server answers flow in, and the two meet once a frame. `Prepare` numbers a
 * command and files it in the history with the position the body then had; `Commit` or `Rebase`
 * stores what the server says and marks a comparison as due. The next `Reconcile` measures the
 * error, either against the filed position or by replaying unanswered commands, and lets the
 * corrector turn it into a displacement. Epoch changes, silence and a history that refuses a
 * command mark a resync, which the next comparison ends.
 */
#include "native/movement/prediction.hpp"

#include "base/errors.hpp"

#include <numbers>
#include <utility>
#include <vector>

namespace quarne::native {
namespace {

using namespace std::chrono_literals;

constexpr Time CommitTimeout = 2s;
// Caps both ways of timing a command. Five presented frames of 250 ms sum to 1,250 and are kept as
// 1,000.
constexpr int LongestCommandMillis = 1'000;

/// Far beyond any world, and small enough that sums of positions cannot overflow.
Vector CheckedPosition(const auto& record) {
    constexpr double Limit = 1e15;
    const auto position = PositionOf(record);
    // Callers run this before they change any state, so a refused record leaves the prediction as
    // it was.
    if (position.Length() > Limit)
        throw base::ArgumentOutOfRange("position", "The position is outside the world.");
    return position;
}

// Milliradians become a share of a turn, and subtracting the floor makes a negative yaw positive:
// -1571 is about -0.25 turns, then 0.75, which is close to 270,000 millidegrees. The remainder
// brings a result that rounds up to a full turn back to 0.
Authority AuthorityOf(const NativeLocalMovementCommit& commit) {
    const double turns = commit.YawMilliradians / (2'000 * std::numbers::pi);
    // The ground is taken as no higher than the body: ground at 1,200 under a body at 1,000 is
    // stored as 1,000.
    return {
        .Tick = commit.AuthoritativeTick,
        .Position = CheckedPosition(commit),
        .GroundHeight = std::min(commit.GroundYMillimeters, commit.WorldYMillimeters),
        .Motion = kernel::MotionOf(commit),
        .Swimming = commit.MovementMode == static_cast<std::uint8_t>(protocol::AuthoritativeMovementMode::Swimming),
        .YawMillidegrees = Gauge((turns - std::floor(turns)) * FullTurnMillidegrees) % FullTurnMillidegrees,
    };
}

// Packs the new command together with the one before it, so that a single lost message does not
// lose its command. For the first command of an entity, `repeated` is a default `Command`.
NativePreparedMovementInput InputOf(const Command& command, const Command& repeated) {
    return {
        .ClientTick = command.ClientTick,
        .Sequence = command.Sequence,
        .Forward = command.Controls.Forward,
        .Strafe = command.Controls.Strafe,
        .RequestedMode = static_cast<std::uint8_t>(command.Controls.Mode),
        .JumpRequested = command.Controls.Jump,
        .YawMilliradians = command.Controls.YawMilliradians,
        .RedundantSequence = repeated.Sequence,
        .RedundantClientTick = repeated.ClientTick,
        .RedundantForward = repeated.Controls.Forward,
        .RedundantStrafe = repeated.Controls.Strafe,
        .RedundantRequestedMode = static_cast<std::uint8_t>(repeated.Controls.Mode),
        .RedundantJumpRequested = repeated.Controls.Jump,
        .RedundantYawMilliradians = repeated.Controls.YawMilliradians,
    };
}

}  // namespace

// Naming the same entity again keeps everything. Another id replaces the whole of `tracking` at
// once, history, epoch and pending resync included, while the sequence and client tick lie outside
// it and run on.
void Prediction::SetEntity(std::uint64_t entityId) {
    if (entityId != tracking.EntityId)
        tracking = {.EntityId = entityId};
}

// The server places the body anew, and nothing predicted before that counts any more. Unlike
// `Commit`, it takes a tick that is older than the stored one.
void Prediction::Rebase(const NativeLocalMovementRebase& rebase, Time now) {
    if (rebase.EntityId == 0 || rebase.EntityId != tracking.EntityId)
        return;
    // `Motion` and `Swimming` keep their defaults, so a replay from here starts at rest.
    tracking.Server = {.Tick = rebase.AuthoritativeTick,
                       .Position = CheckedPosition(rebase),
                       .GroundHeight = rebase.WorldYMillimeters,
                       .YawMillidegrees = rebase.YawMillidegrees % FullTurnMillidegrees};
    // Without an epoch, `Admit` skips the sequence test and counts no mismatch, so the next commit
    // may bring any epoch and sequence. Its tick must still be later than this one.
    tracking.Epoch.reset();
    tracking.CommittedAt = now;
    tracking.AwaitsComparison = true;
    tracking.History.Clear();
    tracking.Correction = {};
}

void Prediction::Commit(const NativeLocalMovementCommit& commit, Time now) {
    if (commit.EntityId == 0 || commit.EntityId != tracking.EntityId)
        return;
    // Comes before `Admit`, because a position outside the world raises an error and must do so
    // before a counter or a resync changes.
    const auto authority = AuthorityOf(commit);
    if (!Admit(commit))
        return;

    // A server that walks on while it waits for the next command has passed the moment that was predicted.
    const bool walkedOn = commit.Sequence != 0 && commit.Sequence == tracking.CommittedSequence &&
                          commit.MovementEpoch == tracking.Epoch && authority.Motion.Velocity != Vector() &&
                          authority.Position != tracking.Server->Position;
    // Clears a comparison that is still waiting as well, since the server position it was meant
    // for is replaced on the next line. `walkedOn` has to be worked out before that, and its epoch
    // test also guards the read of `tracking.Server`: an epoch is only held while a server state
    // is.
    tracking.AwaitsComparison = !walkedOn;
    tracking.Server = authority;
    tracking.Epoch = commit.MovementEpoch;
    tracking.CommittedSequence = commit.Sequence;
    tracking.CommittedAt = now;
    tracking.History.Acknowledge(commit.Sequence);
}

// Decides whether a commit is news. One that is refused changes nothing but the counters.
bool Prediction::Admit(const NativeLocalMovementCommit& commit) {
    const bool otherEpoch = tracking.Epoch && *tracking.Epoch != commit.MovementEpoch;
    if (otherEpoch)
        ++statistics.EpochMismatches;

    // Sequences are compared within one epoch only, as a new epoch may start them lower. An equal
    // sequence passes, because the server may report again while it waits for the next command.
    // The tick must rise in either case: after tick 500, another 500 is stale and 501 is not.
    const bool olderInput = !otherEpoch && tracking.Epoch && commit.Sequence < tracking.CommittedSequence;
    if (olderInput || (tracking.Server && commit.AuthoritativeTick <= tracking.Server->Tick)) {
        ++statistics.StaleCommits;
        return false;
    }
    // Done after the stale test, so a late commit from another epoch is counted but starts no
    // resync.
    if (otherEpoch)
        BeginResync();
    return true;
}

NativePreparedMovementInput Prediction::Prepare(const kernel::Controls& controls, Time now) {
    // Takes the time of the frames presented since the last command and starts the next sum at 0.
    InputHistory::Entry entry{.Millis = std::exchange(presentedMillis, 0)};
    const auto& position = tracking.Correction.LastPosition();
    if (entry.Millis == 0) {
        // The caller is not presenting its frames, so the clock has to stand in for them.
        const auto passed = WholeMillis(now - preparedAt.value_or(now));
        // The first command has no earlier moment to measure from, so 0 ms passed and it gets
        // `UsualCommandMillis`. An entry timed this way has no predicted position, and its commit
        // is judged by replay.
        entry.Millis = static_cast<int>(std::clamp<std::int64_t>(passed, UsualCommandMillis, LongestCommandMillis));
    } else if (position) {
        entry.Predicted = *position - tracking.Correction.Applied();
    }
    preparedAt = now;
    // Counts the milliseconds that commands cover, not the commands: one of 33 ms moves it on by
    // 33.
    clientTick += static_cast<std::uint64_t>(entry.Millis);
    // The increment comes first, so the first command is 1 and no command is ever numbered 0,
    // which `Commit` treats as no command.
    entry.Sent = {.Sequence = ++lastSequence, .ClientTick = clientTick, .Controls = controls};

    WatchForSilence(now);
    // A command that the history refuses is still returned for sending.
    if (!tracking.History.Add(entry)) {
        ++statistics.HistoryOverflows;
        BeginResync();
    }
    if (controls.Jump)
        tracking.Correction.NoteJumpRequest();
    return InputOf(entry.Sent, std::exchange(tracking.LastCommand, entry.Sent));
}

// The order matters: the frame's time is added first, so that a replay covers it, and the
// comparison comes before `Correct`, so that a new verdict already shapes this frame's correction.
std::optional<LocalMovementCorrection> Prediction::Reconcile(const NativeLocalMovementPresentation& presented) {
    if (presented.EntityId != tracking.EntityId || !tracking.Server)
        return std::nullopt;
    const auto position = CheckedPosition(presented);
    // A frame of 0 ms counts as 1 and one of 400 ms as 250, the range that a kernel step accepts.
    const auto millis =
        static_cast<int>(std::clamp<std::uint32_t>(presented.DeltaMillis, 1, kernel::LongestStepMillis));
    presentedMillis = std::min(presentedMillis + millis, LongestCommandMillis);

    // One commit gives one comparison, however many frames follow it.
    if (std::exchange(tracking.AwaitsComparison, false))
        Compare(position);
    auto correction = tracking.Correction.Correct(position, millis, *tracking.Server);
    correction.EntityId = tracking.EntityId;
    correction.AuthoritativeTick = tracking.Server->Tick;
    // This is the error of the latest comparison, which stands until the next one and does not
    // shrink as a glide proceeds.
    correction.ErrorMillimeters = tracking.Error;
    const bool snaps = correction.Mode == ZELTO_NET_CORRECTION_HARD;
    // Only a snap turns the player to the server's yaw; otherwise the player's own facing is kept,
    // brought below a full turn.
    correction.YawMillidegrees =
        snaps ? tracking.Server->YawMillidegrees : presented.YawMillidegrees % FullTurnMillidegrees;
    return correction;
}

void Prediction::Compare(const Vector& presented) {
    // Predictions are kept less the corrections made before them, so adding the sum counts the later ones only.
    const auto predicted = tracking.History.Predicted();
    // A body at 10,000 with 200 of corrections applied was filed as 9,800. If the sum has since
    // grown to 500, the prediction counts as 10,300, and a server position of 10,350 is an error
    // of 50.
    const auto error =
        predicted ? tracking.Server->Position - (*predicted + tracking.Correction.Applied()) : ErrorByReplay(presented);

    const auto verdict = tracking.Correction.Judge(error, *tracking.Server);
    // A verdict adds 1 to at most one of these two counters.
    statistics.SoftCorrections += verdict == Corrector::Verdict::StartsGlide;
    statistics.HardSnaps += verdict == Corrector::Verdict::Snaps;
    tracking.Error = Gauge(error.Length());
    statistics.RecentErrors.Push(tracking.Error);
    statistics.LargestError = std::max(statistics.LargestError, tracking.Error);
    // Any comparison completes a pending resync, however large the error it found.
    if (std::exchange(tracking.ResyncPending, false))
        ++statistics.ResyncCompletions;
}

// Used when no predicted position is on file. It carries the server's position forward through the
// unanswered commands and the time since the last one, which gives where the body should be now,
// and subtracts where it is.
Vector Prediction::ErrorByReplay(const Vector& presented) {
    const auto replay = tracking.History.ReplayFrom(tracking.Server->Motion, presentedMillis);
    statistics.ReplaySteps += static_cast<std::uint64_t>(replay.Steps);
    statistics.ReplayBudgetExhaustions += replay.OutOfBudget;
    return tracking.Server->Position + replay.Displacement - presented;
}

// The timeout is counted once per silence, since a pending resync holds it off until a comparison
// ends it. Before the server has placed the entity there is nothing to wait for.
void Prediction::WatchForSilence(Time now) {
    if (tracking.Server && !tracking.ResyncPending && now - tracking.CommittedAt > CommitTimeout) {
        ++statistics.CommitTimeouts;
        BeginResync();
    }
}

// Causes that overlap count as one resync. This only sets the mark; `Compare` takes it away.
void Prediction::BeginResync() {
    if (!std::exchange(tracking.ResyncPending, true))
        ++statistics.Resyncs;
}

void Prediction::Report(NativeStats& stats, Time now) const {
    stats.LocalInputHistoryDepth = Gauge(tracking.History.UnacknowledgedCount());
    stats.MovementSoftCorrections = statistics.SoftCorrections;
    stats.MovementHardSnaps = statistics.HardSnaps;
    stats.MovementInputHistoryOverflows = statistics.HistoryOverflows;
    stats.MovementResyncs = statistics.Resyncs;
    stats.MovementResyncCompletions = statistics.ResyncCompletions;
    stats.MovementCommitTimeouts = statistics.CommitTimeouts;
    stats.MovementReplayBudgetExhaustions = statistics.ReplayBudgetExhaustions;
    stats.MovementStaleCommits = statistics.StaleCommits;
    stats.MovementEpochMismatches = statistics.EpochMismatches;
    stats.MovementReplaySteps = statistics.ReplaySteps;
    // The age is 0 until the server has placed the entity.
    stats.MovementCommitAgeMillis = tracking.Server ? Gauge(WholeMillis(now - tracking.CommittedAt)) : 0;
    stats.MovementResyncPending = tracking.ResyncPending;

    // Sorts a copy, because the ring has to keep its order of arrival.
    std::vector<std::uint32_t> errors;
    for (std::size_t index = 0; index < statistics.RecentErrors.Size(); ++index)
        errors.push_back(statistics.RecentErrors[index]);
    std::ranges::sort(errors);
    const auto percentile = [&](std::size_t percent) {
        // With 200 errors the 95th percentile is index 190. A percent below 100 keeps the index
        // inside the list, and a single error serves for all three.
        return errors.empty() ? 0 : errors[errors.size() * percent / 100];
    };
    stats.MovementErrorP50Millimeters = percentile(50);
    stats.MovementErrorP95Millimeters = percentile(95);
    stats.MovementErrorP99Millimeters = percentile(99);
    // Covers everything since the statistics were reset, so it can exceed every error still in the
    // ring.
    stats.MovementErrorMaxMillimeters = statistics.LargestError;
}

}  // namespace quarne::native
