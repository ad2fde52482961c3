/*
 * Helpers for scalars, vectors and rotations, several of which give degenerate input a defined
 * result. Public angles are in degrees. The rotations share one convention: yaw 0 looks along +Z
 * and 90 along +X, and positive pitch looks down.
 */
#include "engine/scene/math.hpp"

#include "base/format.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace quarne::engine {

float InverseLerp(float from, float to, float value) {
    // A falling range works too: from 10 to 0, the value 2.5 gives 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 guards the division when `maxStep` is negative, which moves away from `to`.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

bool Approximately(float left, float right) {
    // The tolerance is relative, so 0 and 1e-9 do not match.
    return std::abs(left - right) <= 1e-6f * std::max(std::abs(left), std::abs(right));
}

float HalfLifeBlend(float seconds, float halfLife) {
    // Independent of the frame rate: with a half-life of 0.5, one step of 1 s gives 0.75, and two
    // of 0.5 s cover the same distance.
    return halfLife > 0 ? 1 - std::exp2(-seconds / halfLife) : 1;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself, which must stay excluded.
    return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 gives 20; from 10 to 350 gives 340, returned as -20. A half turn is 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float AngleBetween(Vec3 first, Vec3 second) {
    const float lengths = glm::length(first) * glm::length(second);
    // Rounding can push the cosine just past 1, where `acos` gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(first, second) / lengths, -1, 1)) * RadiansToDegrees;
}

std::string VectorText(Vec3 vector) {
    return base::Format("({0:0.00}, {1:0.00}, {2:0.00})", vector.x, vector.y, vector.z);
}

std::string VectorText(Vec2 vector) {
    return base::Format("({0:0.00}, {1:0.00})", vector.x, vector.y);
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Vec3 NormalizeOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Quat AxisRotation(float degrees, Vec3 axis) {
    // The axis must have unit length.
    return glm::angleAxis(degrees * DegreesToRadians, axis);
}

Quat YawRotation(float degrees) {
    return AxisRotation(degrees, Up);
}

Quat EulerRotation(Vec3 degrees) {
    // Applied from right to left: roll, then pitch, then yaw.
    return YawRotation(degrees.y) * AxisRotation(degrees.x, Right) * AxisRotation(degrees.z, Forward);
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    return glm::normalize(Quat(NormalizeOrZero(from), NormalizeOrZero(to)));
}

Quat LookRotation(Vec3 direction) {
    // Any length will do. Straight up gives -90 with yaw 0, and a zero direction gives no
    // rotation.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return EulerRotation(Vec3(pitch, std::atan2(direction.x, direction.z), 0) * RadiansToDegrees);
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return glm::slerp(from, to, Clamp01(fraction));
}

float YawOf(Quat rotation) {
    const Vec3 ahead = rotation * Forward;
    return Repeat(std::atan2(ahead.x, ahead.z) * RadiansToDegrees, 360);
}

float PitchOf(Quat rotation) {
    return std::asin(Clamp(-(rotation * Forward).y, -1, 1)) * RadiansToDegrees;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Columns are the turned axes, each scaled by its own factor, so scale applies before rotation
    // and position last.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace quarne::engine
