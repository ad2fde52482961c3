#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quarne::base {

template <class T>
concept Enum = std::is_enum_v<T>;

/// Names are known for the values from 0 to below this limit. Specialise it for an enumeration with larger ones.
template <Enum E>
inline constexpr int EnumLimit = 64;

namespace detail {

/// The compiler spells this function as "...[Value = ns::Colour::Red]", or "(ns::Colour)7]" for a nameless value.
/// It is read from the end, which keeps enumerations with large values cheap to compile.
template <auto Value>
constexpr auto NameOf() {
    const char* const end = &__PRETTY_FUNCTION__[sizeof(__PRETTY_FUNCTION__) - sizeof("]")];
    const char* begin = end;
    while (begin[-1] != ':' && begin[-1] != ')' && begin[-1] != ' ')
        --begin;
    return std::string_view(begin, *begin >= 'A' ? static_cast<std::size_t>(end - begin) : 0);
}

template <Enum E, int... Values>
constexpr std::array<std::string_view, sizeof...(Values)> NamesOf(std::integer_sequence<int, Values...>) {
    return {NameOf<static_cast<E>(Values)>()...};
}

template <Enum E>
inline constexpr auto Names = NamesOf<E>(std::make_integer_sequence<int, EnumLimit<E>>());

}  // namespace detail

/// The enumerator's name as written in the source, or "" for a value that has none.
template <Enum E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::Names<E>.size() ? detail::Names<E>[index] : std::string_view();
}

template <Enum E>
constexpr bool IsDefined(E value) {
    return !EnumName(value).empty();
}

/// Every enumerator, by rising value.
template <Enum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int index = 0; index < EnumLimit<E>; ++index) {
        if (IsDefined(static_cast<E>(index)))
            values.push_back(static_cast<E>(index));
    }
    return values;
}

template <Enum E>
constexpr std::optional<E> TryParseEnum(std::string_view name) {
    for (int index = 0; index < EnumLimit<E> && !name.empty(); ++index) {
        if (detail::Names<E>[index] == name)
            return static_cast<E>(index);
    }
    return std::nullopt;
}

}  // namespace quarne::base
