#pragma once

#include "engine/animation/animation_clip.hpp"

#include <array>

namespace quarne::engine {

/// A clip, and the movement over the ground that it shows.
struct Motion {
    const AnimationClip* Clip = nullptr;
    /// In metres a second; 0 for a clip that stays in place.
    float Speed = 0;
    /// In degrees: 0 is forwards and 90 to the right.
    float Direction = 0;
};

/// The clips that together show one speed and direction. Moving clips all play at the same point of their cycle.
struct MotionBlend {
    struct Share {
        const Motion* Source = nullptr;
        float Weight = 0;
    };

    /// The two nearest directions at each of the two nearest speeds. Unused ones have no weight.
    std::array<Share, 4> Shares;
    /// The pace at which the blended stride covers the ground at the wanted speed, so that feet don't slide.
    float CyclesPerSecond = 0;

    /// `motions` is not empty and sorted by speed.
    static MotionBlend Of(std::span<const Motion> motions, float speed, float direction);
};

}  // namespace quarne::engine
