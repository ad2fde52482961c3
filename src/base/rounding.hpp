#pragma once

#include "base/errors.hpp"

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace quarne::base {

/// Converts between whole-number types; raises `Overflow` when the value does not fit.
template <std::integral To>
constexpr To CheckedCast(std::integral auto value) {
    if (!std::in_range<To>(value))
        throw Overflow();
    return static_cast<To>(value);
}

/// Drops the fraction; raises `Overflow` for NaN and for a value that does not fit.
template <std::integral To>
To Truncate(double value) {
    const double whole = std::trunc(value);
    // The maximum of a 64-bit type is no double, but the number after it is.
    const double end = std::ldexp(1.0, std::numeric_limits<To>::digits);
    if (!(whole >= static_cast<double>(std::numeric_limits<To>::min()) && whole < end))
        throw Overflow();
    return static_cast<To>(whole);
}

/// 0.5 gives 0, 1.5 and 2.5 give 2. Checked like `Truncate`.
template <std::integral To = int>
To RoundHalfToEven(double value) {
    return Truncate<To>(std::nearbyint(value));
}

/// 0.5 gives 1, -2.5 gives -3. Checked like `Truncate`.
template <std::integral To = int>
To RoundHalfAwayFromZero(double value) {
    return Truncate<To>(std::round(value));
}

template <std::integral To = int>
To Floor(double value) {
    return Truncate<To>(std::floor(value));
}

template <std::integral To = int>
To Ceiling(double value) {
    return Truncate<To>(std::ceil(value));
}

/// Division that rounds down, also below zero. The divisor is positive.
template <std::signed_integral T>
constexpr T FloorDivide(T value, T divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace quarne::base
