#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quarne::native {

/// A length of time, or a moment counted from any fixed origin.
using Time = std::chrono::microseconds;
inline constexpr Time Never = Time::max();

/// For the library's entry points and threads. Everything behind them is handed its time.
inline Time Now() {
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

inline std::int64_t WholeMillis(Time time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
}

/// A position or a displacement in millimetres, or a velocity in millimetres a second. Y is up.
struct Vector {
    std::int64_t X = 0;
    std::int64_t Y = 0;
    std::int64_t Z = 0;

    Vector operator+(const Vector& other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    Vector operator-(const Vector& other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    Vector& operator+=(const Vector& other) { return *this = *this + other; }
    Vector& operator-=(const Vector& other) { return *this = *this - other; }
    bool operator==(const Vector&) const = default;

    Vector Scaled(double factor) const {
        const auto scale = [factor](std::int64_t value) {
            const double exact = static_cast<double>(value) * factor;
            return static_cast<std::int64_t>(exact + std::copysign(0.5, exact));
        };
        return {scale(X), scale(Y), scale(Z)};
    }
    Vector Level() const { return {X, 0, Z}; }
    double Dot(const Vector& other) const {
        const auto product = [](double left, double right) { return left * right; };
        return product(X, other.X) + product(Y, other.Y) + product(Z, other.Z);
    }
    double Length() const { return std::sqrt(Dot(*this)); }
};

/// These two serve every record with the fields `WorldXMillimeters` to `WorldZMillimeters`.
Vector PositionOf(const auto& record) {
    return {record.WorldXMillimeters, record.WorldYMillimeters, record.WorldZMillimeters};
}

void SetPosition(auto& record, const Vector& position) {
    using Coordinate = decltype(record.WorldXMillimeters);
    record.WorldXMillimeters = static_cast<Coordinate>(position.X);
    record.WorldYMillimeters = static_cast<Coordinate>(position.Y);
    record.WorldZMillimeters = static_cast<Coordinate>(position.Z);
}

/// For the 32-bit gauges of the C interface.
std::uint32_t Gauge(auto value) {
    constexpr double Largest = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(std::clamp(static_cast<double>(value), 0.0, Largest));
}

inline constexpr std::uint32_t FullTurnMillidegrees = 360'000;

}  // namespace quarne::native
