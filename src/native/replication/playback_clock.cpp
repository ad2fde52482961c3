/*
 * Turns the arrival times of batches into a steady playback tick. NoteBatch estimates the offset
 * between our clock and the server's, and Read moves the played offset towards it by a share of
 * the time since the last reading. Each reading therefore changes what the next may correct.
 */
#include "native/replication/playback_clock.hpp"

namespace quarne::native {
namespace {

constexpr double LeapMillis = 1'000;
/// One stalled frame says little about the network.
constexpr double LargestJitterSampleMillis = 200;
/// The share of a late arrival that counts as the path having become slower.
constexpr double OffsetGain = 0.02;
constexpr double JitterGain = 0.05;
constexpr double LargestSpeedChange = 0.05;

}  // namespace

void PlaybackClock::NoteBatch(std::uint64_t tick, Time now) {
    if (offset && tick <= newestTick)
        return;
    newestTick = tick;
    const double sample = TicksOf(now) - static_cast<double>(tick);
    if (!offset) {
        offset = playedOffset = sample;
        readAt = now;
    }

    const double lateness = sample - *offset;
    // An earlier arrival proves a quicker path and is taken over whole. At 50 ms a tick, one that
    // is 2 ticks late moves the offset by only 0.04.
    const bool startAfresh = lateness < 0 || lateness * millisPerTick > LeapMillis;
    *offset += startAfresh ? lateness : lateness * OffsetGain;
    jitter += (std::clamp(lateness, 0.0, LargestJitterSampleMillis / millisPerTick) - jitter) * JitterGain;
}

Playback PlaybackClock::Read(Time now) {
    const double behind = offset.value_or(0) - playedOffset;
    const double largestChange = TicksOf(std::max(now - readAt, Time())) * LargestSpeedChange;
    const bool leap = std::abs(behind) * millisPerTick > LeapMillis;
    playedOffset += leap ? behind : std::clamp(behind, -largestChange, largestChange);
    readAt = now;
    return {TicksOf(now) - playedOffset, newestTick, jitter, millisPerTick, 1 / millisPerTick};
}

}  // namespace quarne::native
