#pragma once

#include "bake/common/glb_writer.hpp"

#include <glm/gtc/quaternion.hpp>

/// What the clips of all characters are made with. Angles are in degrees.
namespace quarne::bake {

using glm::quat;
using glm::vec3;

/// A positive pitch tips what points up forwards and swings what hangs backwards. A positive yaw turns to the right,
/// and a positive roll swings what hangs to the right.
quat Turn(float pitch, float yaw = 0, float roll = 0);

/// A sine whose period is 1.
float Wave(float phase);

/// Eases from key to key. Each is a time and a value, in the order of their times.
float Curve(float time, std::initializer_list<glm::vec2> keys);

/// Samples a movement whose phase runs from 0 to 1.
Clip SampleClip(std::string name, float seconds, const std::function<Pose(float phase)>& poseAt);

/// The way of one foot through a cycle, in which it stands still on the ground that passes under the body.
struct Footfall {
    /// In metres a second.
    float Speed = 0;
    float CycleSeconds = 1;
    /// The share of the cycle spent on the ground, centred on phase 0.
    float StanceShare = 0.5f;
    /// The height of the swing.
    float Lift = 0.1f;

    /// From -1 at touch-down to 1 at take-off, then on to 2 at the next touch-down.
    float Stage(float phase) const;
    /// Up and forwards, from where the foot is in the middle of its stance.
    vec3 Offset(float phase) const;
};

/// Turns a leg's three joints, from `upper` on, so that its last one reaches `target` in the model's space with the
/// given rotation. The middle one bends towards `bend`. The leg must hang straight down at rest.
void PlaceLeg(const std::vector<Joint>& joints, int upper, vec3 target, vec3 bend, quat footRotation, Pose& pose);

}  // namespace quarne::bake
