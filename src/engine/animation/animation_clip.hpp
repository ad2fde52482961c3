#pragma once

#include "engine/animation/skeleton.hpp"

namespace quarne::engine {

/// A movement of a skeleton, kept as whole poses at even times so that playing it needs no search.
struct AnimationClip {
    std::string Name;
    float Seconds = 0;
    /// At least two: the first at the start and the last at the end.
    std::vector<std::vector<JointPose>> Frames;
};

/// Adds weighted moments of clips up to one pose. Keep one to avoid allocations.
class PoseMixer {
public:
    void Begin(const Skeleton& skeleton);
    /// `progress` runs from 0 to 1 over the clip.
    void Add(const AnimationClip& clip, float progress, float weight);
    /// The weights must have added up to 1.
    std::span<const JointPose> Finish();

private:
    void Add(std::span<const JointPose> pose, float weight);

    std::vector<JointPose> sum;
};

}  // namespace quarne::engine
