#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quarne::base {

/// One JSON value. Most code never looks inside one: see json_record.hpp.
struct Json {
    struct Member;
    using Array = std::vector<Json>;
    /// Members keep the order of the document.
    using Object = std::vector<Member>;

    /// A whole number is unsigned only when it is too large to be signed.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> Value;

    /// Raises `InvalidData` for anything but one well-formed, reasonably nested document.
    static Json Parse(std::string_view text);
    std::string Write(bool indented = true) const;

    bool IsNull() const;

    /// The value as a `T`, or null when it is something else.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&Value);
    }

    /// The last member of that name, or null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
};

struct Json::Member {
    std::string Name;
    Json Content;
};

}  // namespace quarne::base
