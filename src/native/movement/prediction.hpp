#pragma once

#include "native/movement/corrector.hpp"
#include "native/movement/input_history.hpp"

namespace quarne::native {

/// Keeps the local player's body, which the caller moves, in step with the server.
///
/// A commit is compared with where the body stood when the command it answers was made, so latency alone corrects
/// nothing. Each frame the caller moves the body, then calls `Reconcile`, then perhaps `Prepare`.
class Prediction {
public:
    /// 0 stops the prediction.
    void SetEntity(std::uint64_t entityId);
    /// These two ignore other entities.
    void Rebase(const NativeLocalMovementRebase& rebase, Time now);
    void Commit(const NativeLocalMovementCommit& commit, Time now);

    NativePreparedMovementInput Prepare(const kernel::Controls& controls, Time now);
    /// None for another entity, or before the server has placed this one.
    std::optional<LocalMovementCorrection> Reconcile(const NativeLocalMovementPresentation& presented);

    void Report(NativeStats& stats, Time now) const;
    void ResetStatistics() { statistics = {}; }

private:
    struct Statistics {
        std::uint64_t SoftCorrections = 0;
        std::uint64_t HardSnaps = 0;
        std::uint64_t HistoryOverflows = 0;
        std::uint64_t Resyncs = 0;
        std::uint64_t ResyncCompletions = 0;
        std::uint64_t CommitTimeouts = 0;
        std::uint64_t ReplayBudgetExhaustions = 0;
        std::uint64_t StaleCommits = 0;
        std::uint64_t EpochMismatches = 0;
        std::uint64_t ReplaySteps = 0;
        std::uint32_t LargestError = 0;
        Ring<std::uint32_t, 1'024> RecentErrors;
    };

    /// What is forgotten with the entity.
    struct Tracking {
        std::uint64_t EntityId = 0;
        std::optional<Authority> Server;
        std::optional<std::uint32_t> Epoch;
        std::uint64_t CommittedSequence = 0;
        Time CommittedAt{};
        bool AwaitsComparison = false;
        bool ResyncPending = false;
        std::uint32_t Error = 0;
        Command LastCommand;
        InputHistory History;
        Corrector Correction;
    };

    bool Admit(const NativeLocalMovementCommit& commit);
    void Compare(const Vector& presented);
    Vector ErrorByReplay(const Vector& presented);
    void WatchForSilence(Time now);
    void BeginResync();

    Tracking tracking;
    Statistics statistics;
    /// Both run on from one character to the next, so that a server never sees them step back.
    std::uint64_t lastSequence = 0;
    std::uint64_t clientTick = 0;
    int presentedMillis = 0;  ///< Since the last command.
    std::optional<Time> preparedAt;
};

}  // namespace quarne::native
