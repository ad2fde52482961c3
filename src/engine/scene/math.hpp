#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>
#include <string>

/// The world is left-handed and in metres: X east (right), Y up, Z north (forward). Angles are in degrees unless a
/// name says otherwise. Yaw 0 looks along +Z and yaw 90 along +X; a positive pitch looks down.
namespace quarne::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha from 0 to 1, in sRGB, not premultiplied.
using Color = glm::vec4;

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Transparent{0, 0, 0, 0};

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

struct Rect {
    Vec2 Position{0};  ///< The corner with the lowest coordinates.
    Vec2 Size{0};

    Vec2 Max() const { return Position + Size; }
    Vec2 Center() const { return Position + Size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= Position.x && point.y >= Position.y && point.x < Max().x && point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 Min{0};
    Vec3 Max{0};

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    void Include(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction = Forward;  ///< Of length 1.

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// Unlike std::clamp, this is defined when the limits cross: the lower one wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? (high < low ? low : high) : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// The fraction is clamped to [0, 1].
template <class T>
constexpr T Lerp(T from, std::type_identity_t<T> to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Equal but for the rounding of single precision.
bool Approximately(float left, float right);
/// The share of a remaining distance that is covered in `seconds`; 1 without a half-life.
float HalfLifeBlend(float seconds, float halfLife);

/// Wraps the value into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
/// 0 when either vector has no length.
float AngleBetween(Vec3 first, Vec3 second);

/// For logs: "(1.00, 2.50, -3.00)".
std::string VectorText(Vec3 vector);
std::string VectorText(Vec2 vector);

bool IsFinite(Vec3 vector);
Vec3 NormalizeOrZero(Vec3 vector);

template <class Vector>
float LengthSquared(Vector vector) {
    return glm::dot(vector, vector);
}

template <class Vector>
Vector ClampLength(Vector vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

Quat AxisRotation(float degrees, Vec3 axis);
Quat YawRotation(float degrees);
/// Pitch, yaw and roll; applied as roll, then pitch, then yaw.
Quat EulerRotation(Vec3 degrees);
/// The shortest rotation that turns one direction into another.
Quat RotationBetween(Vec3 from, Vec3 to);
/// Looks along the direction without roll.
Quat LookRotation(Vec3 direction);
Quat Slerp(Quat from, Quat to, float fraction);
/// In [0, 360).
float YawOf(Quat rotation);
/// In [-90, 90].
float PitchOf(Quat rotation);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace quarne::engine
