/*
 * Turns the snapshots of one entity into a smooth path that is drawn slightly in the past. `Add`
 * keeps the snapshots in rising tick order and learns their usual interval; sampling derives a
 * delay from that interval and the jitter, steps back by it, and blends the two snapshots around
 * that moment. When playback passes the newest snapshot, it holds still or carries on for a short
 * while.
 */
#include "native/replication/motion_track.hpp"

#include "native/replication/quantization.hpp"

namespace quarne::native {
namespace {

using Snapshot = MotionTrack::Snapshot;

constexpr double ShortestDelayMillis = 50;
constexpr double LongestDelayMillis = 500;
// The delay may change by this share of the time that passes, so playback runs between 95 and 105
// percent of real speed.
constexpr double LargestSpeedChange = 0.05;
constexpr double IntervalGain = 0.1;
/// A longer gap between two snapshots means that the entity stood still, not that it is seldom sent.
constexpr double LongestIntervalMillis = 300;
/// Millimetres a millisecond. Whatever is faster was put there and didn't travel.
constexpr double FastestTravel = 150;

constexpr double LongestExtrapolationMillis = 200;
/// A guess that nothing confirms for this long is taken back over as long again.
constexpr double GuessLifeMillis = 1'000;

/// A share above 1 carries on beyond `to`.
void Blend(const Snapshot& from, const Snapshot& to, double share, NativeReplicationRenderTransform& transform) {
    SetPosition(transform, from.Position + (to.Position - from.Position).Scaled(share));
    // The 16-bit cast wraps the difference into the shorter way round: from 65,000 to 500 is
    // +1,036, not -64,500.
    const auto shorterTurn = static_cast<std::int16_t>(to.Yaw - from.Yaw);
    // The share is capped for the yaw, so a guess carries the position onward but not the turn.
    const auto turned = static_cast<int>(shorterTurn * std::min(share, 1.0));
    transform.YawMillidegrees = YawMillidegreesOf(static_cast<std::uint16_t>(from.Yaw + turned));
    transform.SampleTick = share < 1 ? from.Tick : to.Tick;
}

// `to` must not be the earlier one, since the unsigned subtraction would wrap to a huge number.
double TicksBetween(const Snapshot& from, const Snapshot& to) {
    return static_cast<double>(to.Tick - from.Tick);
}

}  // namespace

void MotionTrack::Add(const Snapshot& snapshot, double millisPerTick) {
    // A snapshot replaces those of its own tick or later. Ticks therefore rise strictly, and
    // `Blend` is never given a share divided by 0.
    while (!snapshots.IsEmpty() && snapshots.Newest().Tick >= snapshot.Tick)
        snapshots.DropNewest();

    if (!snapshots.IsEmpty()) {
        auto last = snapshots.Newest();
        const double gap = TicksBetween(last, snapshot);
        // With an interval of 2 ticks of 50 ms, a gap of 10 is 500 ms and counts as standing
        // still. The second condition also puts the copy made below at least one tick after the
        // original.
        const bool stoodStill = gap * millisPerTick > LongestIntervalMillis && gap >= interval + 1;
        const double travelTicks = stoodStill ? std::floor(interval) : gap;
        // Over 2 ticks of 50 ms the limit is 15,000 mm. Beyond it the old snapshots go, so that
        // nothing is drawn sliding between the two places.
        if ((snapshot.Position - last.Position).Length() > FastestTravel * travelTicks * millisPerTick) {
            snapshots.Clear();
        } else if (stoodStill) {
            // Repeats the old position shortly before the new snapshot. In the example the move is
            // drawn over the last 2 ticks, not spread over all 10.
            last.Tick = snapshot.Tick - static_cast<std::uint64_t>(travelTicks);
            snapshots.Push(last);
        } else {
            // A moving average: an interval of 2 and a gap of 4 give 2.2. Pauses and jumps are
            // left out, as they say nothing about the sending rate.
            interval += (gap - interval) * IntervalGain;
        }
    }
    snapshots.Push(snapshot);
}

void MotionTrack::SampleAdaptively(const Playback& playback, NativeReplicationRenderTransform& transform,
                                   NativeReplicationInterpolationState& state) {
    // Comes first, so that this sample already uses the new delay.
    AdaptDelay(playback);
    state.ExtrapolationMillis = Gauge(Sample(playback, delay, transform));
    state.MaxExtrapolationMillis = Gauge(LongestExtrapolationMillis);
    state.DelayMillis = Gauge(delay * playback.MillisPerTick);
    state.SnapshotIntervalMillis = Gauge(interval * playback.MillisPerTick);
    state.JitterMillis = Gauge(playback.Jitter * playback.MillisPerTick);
    state.Flags = snapshots.Size() >= 2 ? ZELTO_NET_INTERPOLATION_READY : 0;
}

void MotionTrack::AdaptDelay(const Playback& playback) {
    // Two intervals leave room for one missing snapshot. An interval of 2 ticks and a jitter of
    // 0.5 ask for 5 ticks, or 250 ms at 50 ms a tick.
    const double wanted = std::clamp(2 * interval + 2 * playback.Jitter, ShortestDelayMillis * playback.TicksPerMilli,
                                     LongestDelayMillis * playback.TicksPerMilli);
    // The delay grows more slowly than time passes, so playback never runs backwards.
    const double largestChange = std::abs(playback.Tick - sampledAt) * LargestSpeedChange;
    // A delay of 0 means that none was chosen yet, so the wanted one is taken at once. Later, 20
    // ms of playback move it by at most 1 ms.
    delay = delay == 0 ? wanted : std::clamp(wanted, delay - largestChange, delay + largestChange);
    sampledAt = playback.Tick;
}

double MotionTrack::Sample(const Playback& playback, double delayTicks,
                           NativeReplicationRenderTransform& transform) const {
    // The transform stays untouched here, so the caller has to fill it beforehand.
    if (snapshots.IsEmpty())
        return 0;
    const double tick = playback.Tick - delayTicks;
    // Searches from the newest end, near which the delayed moment normally lies. If even the
    // oldest snapshot is later, the index stops at 0 and `ticksSince` is negative.
    auto index = snapshots.Size() - 1;
    while (index > 0 && static_cast<double>(snapshots[index].Tick) > tick)
        --index;
    const auto& from = snapshots[index];
    const double ticksSince = tick - static_cast<double>(from.Tick);

    if (ticksSince >= 0 && index + 1 < snapshots.Size()) {
        const auto& to = snapshots[index + 1];
        // Between ticks 100 and 104, a moment at 101 gives a share of 0.25.
        Blend(from, to, ticksSince / TicksBetween(from, to), transform);
        transform.Flags = ZELTO_NET_SAMPLE_INTERPOLATED;
        return 0;
    }
    // An entity that later batches were silent about has stopped. Only when batches fail is there need to guess.
    if (index == 0 || from.Tick < playback.NewestTick) {
        // Holds the snapshot as it is and sets no flag, which also covers a moment before the
        // first snapshot.
        Blend(from, from, 0, transform);
        return 0;
    }

    const double overdueMillis = ticksSince * playback.MillisPerTick;
    // Trust is full up to 1,000 ms and gone at 2,000. At 1,500 ms it is 0.5, so the capped 200 ms
    // become 100.
    const double trust = std::clamp(2 - overdueMillis / GuessLifeMillis, 0.0, 1.0);
    const double guessedMillis = std::min(overdueMillis, LongestExtrapolationMillis) * trust;
    const auto& before = snapshots[index - 1];
    // Continues the last known movement: 100 ms at 50 ms a tick are 2 ticks, and after snapshots 4
    // ticks apart that is a share of 1.5.
    Blend(before, from, 1 + guessedMillis * playback.TicksPerMilli / TicksBetween(before, from), transform);
    transform.Flags = ZELTO_NET_SAMPLE_EXTRAPOLATED;
    if (overdueMillis > LongestExtrapolationMillis)
        transform.Flags |= ZELTO_NET_SAMPLE_CLAMPED;
    return guessedMillis;
}

}  // namespace quarne::native
