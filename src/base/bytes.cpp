#include "base/bytes.hpp"

#include "base/errors.hpp"
#include "base/rounding.hpp"

#include <charconv>
#include <openssl/rand.h>

namespace quarne::base {

std::string ToHex(ByteSpan bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const auto byte : bytes)
        text += {Digits[byte >> 4], Digits[byte & 15]};
    return text;
}

std::optional<Bytes> TryParseHex(std::string_view digits) {
    if (digits.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes(digits.size() / 2);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const char* pair = digits.data() + 2 * index;
        if (std::from_chars(pair, pair + 2, bytes[index], 16).ptr != pair + 2)
            return std::nullopt;
    }
    return bytes;
}

void FillRandom(std::span<std::uint8_t> buffer) {
    if (RAND_bytes(buffer.data(), CheckedCast<int>(buffer.size())) != 1)
        throw IoError("The system has no random numbers to give.");
}

}  // namespace quarne::base
