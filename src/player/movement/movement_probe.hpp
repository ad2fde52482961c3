#pragma once

#include "player/movement/movement_diagnostics.hpp"
#include "player/movement/probe_report.hpp"

namespace quarne::player {

/// Walks the player forward, right, back and left for about ten seconds, and reports for each phase whether the
/// character, the server's pose and the server's velocity went where the kernel says they should.
///
/// While it runs it owns the input and sends the commands itself. However it ends, it gives both back.
class MovementProbe {
public:
    MovementProbe(const engine::Component& owner, MovementRoad& driven, MovementDiagnostics& texts)
        : bridge(owner), road(driven), diagnostics(texts) {}

    bool Start();
    /// Once a frame while it runs.
    void Step();
    /// Does nothing unless it runs.
    void Abort(std::string_view reason);

    bool IsRunning() const { return report.has_value(); }
    const std::string& LastPath() const { return lastPath; }
    std::string StatusText() const;

    // Each writes, if it runs, what the road has just recorded.
    void NoteAuthoritativePose();
    void NoteAcceptance(const protocol::MovementAccepted& accepted);
    void NoteCommit(engine::Vec3 position);

private:
    struct PhaseProgress {
        /// One past the last phase is the wait for the resync.
        std::size_t Index = 0;
        double EndsAt = 0;
        double NextSnapshotAt = 0;
        engine::Vec3 Expected{0};
        engine::Vec3 LocalStart{0};
        engine::Vec3 AuthoritativeStart{0};
        /// What the player's own hands were asking for.
        engine::Vec2 EarlierMove{0};
    };

    struct Tally {
        int Sends = 0;
        std::uint64_t FirstAck = 0;
        std::uint64_t LastAck = 0;
    };

    double Now() const { return bridge.Time().UnscaledNow; }
    bool AwaitsResync() const;
    void Advance();
    void BeginPhase(std::size_t index);
    void DrivePhase();
    void EndPhase();
    void RequestResync();
    void Complete();
    void Close();
    void Impose(CommandAxes axes);

    const engine::Component& bridge;
    MovementRoad& road;
    MovementDiagnostics& diagnostics;
    std::optional<ProbeReport> report;
    std::string lastPath;
    PhaseProgress progress;
    Tally tally;
};

}  // namespace quarne::player
