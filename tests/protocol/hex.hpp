#pragma once

#include "base/bytes.hpp"
#include "base/text.hpp"

namespace quarne::tests {

/// Blanks between the digits are for the reader.
inline base::Bytes Hex(std::string_view digits) {
    return base::TryParseHex(base::ReplaceAll(digits, " ", "")).value();
}

}  // namespace quarne::tests
