#pragma once

#include "base/enum_names.hpp"
#include "base/json.hpp"

#include <concepts>
#include <limits>
#include <optional>

/// A record is described once, and that description both reads and writes it:
///
///     static void Describe(auto& self, auto& json) { json.Field(self.Volume, "volume"); }
///
/// A field is a flag, a number, a text, an enumerator (written by name, read by name or number), a record, a raw
/// `Json`, an optional, a list, a map with text keys, or a vector of the engine (a list of its numbers).
/// Reading leaves a missing or null field as it was and ignores unknown ones. A value of the wrong shape raises
/// `InvalidData` that names the field.
namespace quarne::base {

namespace detail {

template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept TextMap = requires { typename T::mapped_type; };
template <class T>
concept List = requires(T value) { value.emplace_back(); };
template <class T>
concept NumberTuple = requires { T::length(); };

[[noreturn]] void RefuseField(std::string_view name, std::string_view expected);
double NumberIn(const Json& json, std::string_view name, double largest);
/// The double with the float's shortest digits, so that 0.1f is stored as 0.1.
double Widen(float value);

template <class T>
const T& Require(const Json& json, std::string_view name, std::string_view expected) {
    if (const auto* value = json.As<T>())
        return *value;
    RefuseField(name, expected);
}

}  // namespace detail

/// `Resolver` reads the kinds of field that only its layer knows, through `Resolve(json, field, name)`.
template <class Resolver = std::monostate>
class JsonReader {
public:
    explicit JsonReader(const Json& record, Resolver fieldResolver = {}) : object(record), resolver(fieldResolver) {}

    template <class T>
    void Field(T& field, std::string_view name) const {
        if (const auto* member = object.Find(name))
            Read(*member, field, name);
    }

    template <class T>
    void Read(const Json& json, T& value, std::string_view name) const {
        if (json.IsNull())
            return;
        if constexpr (requires { resolver.Resolve(json, value, name); }) {
            resolver.Resolve(json, value, name);
        } else if constexpr (std::same_as<T, Json>) {
            value = json;
        } else if constexpr (std::same_as<T, bool>) {
            value = detail::Require<bool>(json, name, "true or false");
        } else if constexpr (std::same_as<T, std::string>) {
            value = detail::Require<std::string>(json, name, "a text");
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(detail::NumberIn(json, name, std::numeric_limits<T>::max()));
        } else if constexpr (std::integral<T>) {
            value = ReadWhole<T>(json, name);
        } else if constexpr (Enum<T>) {
            value = ReadEnum<T>(json, name);
        } else if constexpr (detail::Optional<T>) {
            Read(json, value.emplace(typename T::value_type()), name);
        } else if constexpr (detail::TextMap<T>) {
            value.clear();
            for (const auto& [key, member] : detail::Require<Json::Object>(json, name, "an object"))
                Read(member, value[key], key);
        } else if constexpr (detail::List<T>) {
            value.clear();
            for (const auto& item : detail::Require<Json::Array>(json, name, "a list"))
                Read(item, value.emplace_back(), name);
        } else if constexpr (detail::NumberTuple<T>) {
            const auto& items = detail::Require<Json::Array>(json, name, "a list of numbers");
            if (std::ssize(items) != T::length())
                detail::RefuseField(name, "a list of " + std::to_string(T::length()) + " numbers");
            for (int index = 0; index < T::length(); ++index)
                Read(items[index], value[index], name);
        } else {
            detail::Require<Json::Object>(json, name, "an object");
            const JsonReader fields(json, resolver);
            T::Describe(value, fields);
        }
    }

private:
    template <std::integral T>
    static T ReadWhole(const Json& json, std::string_view name) {
        if (const auto* whole = json.As<std::int64_t>(); whole && std::in_range<T>(*whole))
            return static_cast<T>(*whole);
        if (const auto* large = json.As<std::uint64_t>(); large && std::in_range<T>(*large))
            return static_cast<T>(*large);
        detail::RefuseField(name, "a whole number within its range");
    }

    template <Enum T>
    static T ReadEnum(const Json& json, std::string_view name) {
        const auto* text = json.As<std::string>();
        if (!text)
            return static_cast<T>(ReadWhole<std::underlying_type_t<T>>(json, name));
        if (const auto value = TryParseEnum<T>(*text))
            return *value;
        detail::RefuseField(name, "one of its known names");
    }

    const Json& object;
    Resolver resolver;
};

class JsonWriter {
public:
    template <class T>
    void Field(const T& field, std::string_view name) {
        members.emplace_back(std::string(name), Write(field));
    }

    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::same_as<T, Json>) {
            return value;
        } else if constexpr (std::same_as<T, float>) {
            return {detail::Widen(value)};
        } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, double>) {
            return {value};
        } else if constexpr (std::integral<T>) {
            return std::in_range<std::int64_t>(value) ? Json{std::int64_t(value)} : Json{std::uint64_t(value)};
        } else if constexpr (Enum<T>) {
            return IsDefined(value) ? Json{std::string(EnumName(value))} : Json{static_cast<std::int64_t>(value)};
        } else if constexpr (detail::Optional<T>) {
            return value ? Write(*value) : Json();
        } else if constexpr (detail::List<T>) {
            Json::Array items;
            for (const auto& item : value)
                items.push_back(Write(item));
            return {std::move(items)};
        } else if constexpr (detail::NumberTuple<T>) {
            Json::Array items;
            for (int index = 0; index < T::length(); ++index)
                items.push_back(Write(value[index]));
            return {std::move(items)};
        } else {
            JsonWriter fields;
            if constexpr (detail::TextMap<T>) {
                for (const auto& [key, member] : value)
                    fields.Field(member, key);
            } else {
                T::Describe(value, fields);
            }
            return {std::move(fields.members)};
        }
    }

private:
    Json::Object members;
};

/// Reads a document over `defaults`.
template <class T>
T FromJson(std::string_view text, T defaults = {}) {
    const auto json = Json::Parse(text);
    if (json.IsNull())
        detail::RefuseField("", "an object");
    JsonReader<>(json).Read(json, defaults, "");
    return defaults;
}

template <class T>
std::string ToJson(const T& record, bool indented = true) {
    return JsonWriter::Write(record).Write(indented);
}

}  // namespace quarne::base
