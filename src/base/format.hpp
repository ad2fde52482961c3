#pragma once

#include "base/enum_names.hpp"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quarne::base {

/// How numbers are written. Russian has a decimal comma; English has no blank before a per cent sign.
enum class Culture { Invariant, English, Russian };

/// One value of a format call. It borrows texts, so it lives no longer than the call.
struct FormatArgument {
    FormatArgument(std::same_as<bool> auto value) : Value(std::string_view(value ? "True" : "False")) {}
    FormatArgument(float value) : Value(value) {}
    FormatArgument(double value) : Value(value) {}
    FormatArgument(std::string_view value) : Value(value) {}
    FormatArgument(const std::string& value) : Value(std::string_view(value)) {}
    FormatArgument(const char* value) : Value(std::string_view(value)) {}

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArgument(T value) : Value(std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>(value)) {}

    /// An enumerator is written as its name, a nameless value as its number.
    template <Enum E>
    FormatArgument(E value) : Value(static_cast<std::int64_t>(value)) {
        if (IsDefined(value))
            Value = EnumName(value);
    }

    /// Any other type takes part by offering `ToString(value)` in its own namespace.
    template <class T>
        requires(!Enum<T>) && requires(const T& value) {
            { ToString(value) } -> std::same_as<std::string>;
        }
    FormatArgument(const T& value) : Value(ToString(value)) {}

    std::variant<std::int64_t, std::uint64_t, float, double, std::string_view, std::string> Value;
};

/// Fills each "{index[,width][:style]}" of the pattern; "{{" and "}}" are braces, a negative width pads on the right.
///
/// Number styles: "0.00" and "0.##" (required and optional digits), "F2", "N0" (grouped), "P1" (per cent), "D3" and
/// "X8". Halves round away from zero. A malformed pattern raises `InvalidArgument`.
std::string FormatList(Culture culture, std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string FormatIn(Culture culture, std::string_view pattern, const Args&... arguments) {
    return FormatList(culture, pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatIn(Culture::Invariant, pattern, arguments...);
}

/// Read a whole text, blanks around it aside, as one invariant number. NaN and infinities are refused.
std::optional<std::int64_t> TryParseInteger(std::string_view text);
std::optional<double> TryParseNumber(std::string_view text);

}  // namespace quarne::base
