#include "base/format.hpp"

#include "base/errors.hpp"
#include "base/text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quarne::base {
namespace {

constexpr std::int64_t MaxWidth = 1000;

/// A number as decimal digits, so that rounding sees 2.675 and not the binary fraction just below it.
struct Decimal {
    bool Negative = false;
    std::string Whole;
    std::string Fraction;

    void MultiplyByHundred() {
        Fraction.resize(std::max<std::size_t>(Fraction.size(), 2), '0');
        Whole += Fraction.substr(0, 2);
        Fraction.erase(0, 2);
    }

    void Round(std::size_t decimals) {
        bool carry = Fraction.size() > decimals && Fraction[decimals] >= '5';
        Fraction.resize(decimals, '0');
        for (auto* digits : {&Fraction, &Whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry)
            Whole.insert(0, "1");
    }
};

struct NumberStyle {
    std::size_t MinWhole = 1;
    std::size_t MinDecimals = 0;
    std::optional<std::size_t> MaxDecimals;
    bool Grouped = false;
    bool Percent = false;
    bool Hexadecimal = false;
};

[[noreturn]] void RefusePattern(std::string_view piece) {
    throw InvalidArgument("pattern", "Malformed format item '" + std::string(piece) + "'.");
}

NumberStyle ParseStyle(std::string_view style) {
    if (style.empty())
        return {};
    if (style.find_first_not_of("0#.") == std::string_view::npos) {
        const auto point = std::min(style.find('.'), style.size());
        const auto decimals = style.substr(std::min(point + 1, style.size()));
        return {.MinWhole = static_cast<std::size_t>(std::ranges::count(style.substr(0, point), '0')),
                .MinDecimals = decimals.rfind('0') + 1,
                .MaxDecimals = decimals.size()};
    }
    const auto given = style.size() > 1 ? TryParseInteger(style.substr(1)) : 2;
    if (!given || *given < 0 || *given > MaxWidth)
        RefusePattern(style);
    const auto digits = static_cast<std::size_t>(*given);
    switch (style.front()) {
    case 'F': return {.MinDecimals = digits, .MaxDecimals = digits};
    case 'N': return {.MinDecimals = digits, .MaxDecimals = digits, .Grouped = true};
    case 'P': return {.MinDecimals = digits, .MaxDecimals = digits, .Grouped = true, .Percent = true};
    case 'D': return {.MinWhole = style.size() > 1 ? digits : 1};
    case 'X': return {.MinWhole = style.size() > 1 ? digits : 1, .Hexadecimal = true};
    default: RefusePattern(style);
    }
}

template <class T>
Decimal ToDecimal(T value, bool hexadecimal) {
    std::array<char, 400> buffer{};
    std::to_chars_result result{};
    if constexpr (std::floating_point<T>)
        result = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed);
    else
        result = std::to_chars(buffer.begin(), buffer.end(), value, hexadecimal ? 16 : 10);
    std::string_view digits(buffer.data(), result.ptr);
    const bool negative = digits.starts_with('-');
    digits.remove_prefix(negative ? 1 : 0);
    const auto point = std::min(digits.find('.'), digits.size());
    return {negative, ToUpper(digits.substr(0, point)), std::string(digits.substr(std::min(point + 1, digits.size())))};
}

std::string Write(Decimal number, const NumberStyle& style, Culture culture) {
    if (style.Percent)
        number.MultiplyByHundred();
    if (style.MaxDecimals)
        number.Round(*style.MaxDecimals);
    auto& [negative, whole, fraction] = number;
    whole.erase(0, whole.find_first_not_of('0'));
    const auto significantDecimals = fraction.find_last_not_of('0') + 1;
    const bool zero = whole.empty() && significantDecimals == 0;
    fraction.resize(std::max(significantDecimals, style.MinDecimals), '0');
    whole.insert(0, style.MinWhole - std::min(style.MinWhole, whole.size()), '0');

    const bool russian = culture == Culture::Russian;
    for (auto end = whole.size(); style.Grouped && end > 3; end -= 3)
        whole.insert(end - 3, russian ? "\u00A0" : ",");
    std::string text = (negative && !zero ? "-" : "") + whole;
    if (!fraction.empty())
        text += (russian ? "," : ".") + fraction;
    if (style.Percent)
        text += culture == Culture::English ? "%" : " %";
    return text;
}

template <class T>
std::string FormatValue(const T& value, std::string_view styleText, Culture culture) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (std::isnan(value))
            return "NaN";
        if (std::isinf(value))
            return value > 0 ? "Infinity" : "-Infinity";
        const auto style = ParseStyle(styleText);
        return Write(ToDecimal(value, style.Hexadecimal), style, culture);
    } else {
        return std::string(value);
    }
}

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments, Culture culture) {
    const auto colon = std::min(item.find(':'), item.size());
    const auto comma = std::min(item.find(','), colon);
    const auto index = TryParseInteger(item.substr(0, comma));
    const auto width = comma < colon ? TryParseInteger(item.substr(comma + 1, colon - comma - 1)) : 0;
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MaxWidth || *width > MaxWidth)
        RefusePattern(item);

    const auto style = item.substr(std::min(colon + 1, item.size()));
    auto text = std::visit([&](const auto& value) { return FormatValue(value, style, culture); },
                           arguments[static_cast<std::size_t>(*index)].Value);
    if (const auto padding = std::abs(*width) - static_cast<std::int64_t>(Utf16Length(text)); padding > 0)
        text.insert(*width > 0 ? 0 : text.size(), static_cast<std::size_t>(padding), ' ');
    return text;
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::string FormatList(Culture culture, std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const auto brace = std::min(pattern.find_first_of("{}"), pattern.size());
        text += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
        } else if (!pattern.empty()) {
            const auto close = pattern.find('}');
            if (close == 0 || close == std::string_view::npos)
                RefusePattern(pattern);
            text += FormatItem(pattern.substr(1, close - 1), arguments, culture);
            pattern.remove_prefix(close + 1);
        }
    }
    return text;
}

std::optional<std::int64_t> TryParseInteger(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<double> TryParseNumber(std::string_view text) {
    return TryParse<double>(text);
}

}  // namespace quarne::base
