#pragma once

#include "native/units.hpp"

#include <optional>

namespace quarne::native {

/// One reading of the playback clock, shared by all the entities of a frame. Times are in server ticks.
struct Playback {
    /// The tick of a batch that would arrive at this moment over the quickest path seen.
    double Tick = 0;
    std::uint64_t NewestTick = 0;
    double Jitter = 0;
    double MillisPerTick = 0;
    double TicksPerMilli = 0;  ///< Spares each entity a division.
};

/// Follows the server's ticks from the moments at which batches arrive. It runs a little fast or slow to catch up,
/// and leaps only when it is far off.
class PlaybackClock {
public:
    static constexpr int UsualTicksPerSecond = 20;

    explicit PlaybackClock(int ticksPerSecond = UsualTicksPerSecond) : millisPerTick(1'000.0 / ticksPerSecond) {}

    void NoteBatch(std::uint64_t tick, Time now);
    Playback Read(Time now);
    double MillisPerTick() const { return millisPerTick; }

private:
    double TicksOf(Time time) const { return static_cast<double>(time.count()) / 1'000 / millisPerTick; }

    double millisPerTick;
    /// Our time less the server's, in ticks: as last estimated, and as played.
    std::optional<double> offset;
    double playedOffset = 0;
    double jitter = 0;
    std::uint64_t newestTick = 0;
    Time readAt{};
};

}  // namespace quarne::native
