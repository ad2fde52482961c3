#pragma once

#include "native/movement/flight_tracker.hpp"
#include "native/zelto_network.h"

#include <optional>

namespace quarne::native {

/// The server's latest word on the local body.
struct Authority {
    std::uint64_t Tick = 0;
    Vector Position;
    std::int64_t GroundHeight = 0;
    kernel::Motion Motion{.Grounded = true};
    bool Swimming = false;
    std::uint32_t YawMillidegrees = 0;
};

/// Turns a known error into what the presented body should do in each frame: nothing, glide or snap.
class Corrector {
public:
    enum class Verdict { Agrees, StartsGlide, KeepsGliding, Snaps };

    /// `error` leads from where the body was to where the server had it. It replaces the error before.
    Verdict Judge(const Vector& error, const Authority& authority);
    /// Fills in the position, the mode, the blend and the vertical state.
    LocalMovementCorrection Correct(const Vector& presented, int millis, const Authority& authority);
    void NoteJumpRequest() { flight.NoteJumpRequest(); }

    /// The sum of every correction so far.
    const Vector& Applied() const { return applied; }
    /// Where the last frame left the body.
    const std::optional<Vector>& LastPosition() const { return lastPosition; }

private:
    bool IsAtWrongHeight(std::int64_t heightError, const Authority& authority);
    Vector Snap(const Authority& authority);
    Vector Glide(double blend);
    std::int64_t Float(std::int64_t depth, double blend, int millis);

    FlightTracker flight;
    Vector remaining;
    bool mustSnap = false;
    int strandedCommits = 0;
    Vector applied;
    std::optional<Vector> lastPosition;
};

}  // namespace quarne::native
