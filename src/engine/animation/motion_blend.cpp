/*
 * Picks up to four motions around a wanted speed and direction, and weighs them. `Of` brackets the
 * speed between two that the sorted list has, `ShareByDirection` splits the weight of each between
 * neighbouring directions, and the weighted strides then set the pace.
 */
#include "engine/animation/motion_blend.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

constexpr float FullTurn = 360;

/// Divides `weight` between the motions on either side of the direction, among those of one speed.
void ShareByDirection(std::span<const Motion> motions, float speed, float direction, float weight,
                      std::span<MotionBlend::Share> shares) {
    // Both start above a full turn, so that the first motion fills both shares.
    float turnFromLeft = 2 * FullTurn;
    float turnToRight = 2 * FullTurn;
    for (const auto& motion : std::ranges::equal_range(motions, speed, {}, &Motion::Speed)) {
        const float turn = Repeat(direction - motion.Direction, FullTurn);
        if (turn < turnFromLeft) {
            turnFromLeft = turn;
            shares[0].Source = &motion;
        }
        if (FullTurn - turn < turnToRight) {
            turnToRight = FullTurn - turn;
            shares[1].Source = &motion;
        }
    }
    // With motions at 0 and 90 degrees and a direction of 30, the turns are 30 and 60, so the
    // motion at 90 gets 30 / 90, a third. A motion that is nearest on both sides takes the whole
    // weight.
    const float rightShare = shares[0].Source == shares[1].Source ? 0 : turnFromLeft / (turnFromLeft + turnToRight);
    shares[0].Weight = weight * (1 - rightShare);
    shares[1].Weight = weight * rightShare;
}

}  // namespace

MotionBlend MotionBlend::Of(std::span<const Motion> motions, float speed, float direction) {
    // Finds the first motion that is strictly faster, so a speed in the list is its own slower
    // side. Beyond either end, both sides are the outermost speed.
    const auto next = std::ranges::upper_bound(motions, speed, {}, &Motion::Speed);
    const float slower = (next == motions.begin() ? next : next - 1)->Speed;
    const float faster = (next == motions.end() ? next - 1 : next)->Speed;
    const float fasterShare = InverseLerp(slower, faster, speed);

    MotionBlend blend;
    ShareByDirection(motions, slower, direction, 1 - fasterShare, std::span(blend.Shares).first(2));
    if (fasterShare > 0)
        ShareByDirection(motions, faster, direction, fasterShare, std::span(blend.Shares).last(2));

    float stride = 0;
    for (const auto& [motion, weight] : blend.Shares)
        stride += weight > 0 ? weight * motion->Speed * motion->Clip->Seconds : 0;
    // Half a clip of 2 m/s and 1 s with half a clip of 4 m/s and 0.5 s gives a stride of 1 + 1 = 2
    // metres; at 3 m/s that is 1.5 cycles a second.
    blend.CyclesPerSecond = stride > 0 ? speed / stride : 0;
    return blend;
}

}  // namespace quarne::engine
