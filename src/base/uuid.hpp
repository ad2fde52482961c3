#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarne::base {

/// A 128-bit identifier, in RFC 4122 byte order. All zeros means none.
struct Uuid {
    std::array<std::uint8_t, 16> Octets{};

    static Uuid Random();
    /// Takes 32 hexadecimal digits, with or without dashes.
    static std::optional<Uuid> TryParse(std::string_view text);

    /// 32 digits without dashes.
    std::string ToHex() const;

    auto operator<=>(const Uuid&) const = default;
};

/// The usual form, in groups of 8, 4, 4, 4 and 12 digits.
std::string ToString(const Uuid& id);

}  // namespace quarne::base
