#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarne::base {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Two lower-case digits for each byte.
std::string ToHex(ByteSpan bytes);
std::optional<Bytes> TryParseHex(std::string_view digits);

/// Fills the buffer from the system's generator, which is good enough for secrets.
void FillRandom(std::span<std::uint8_t> buffer);

}  // namespace quarne::base
