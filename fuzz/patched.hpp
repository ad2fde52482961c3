#pragma once

#include "base/bytes.hpp"

namespace quarne {

/// Reads the input as pairs of a step forward and a new byte, so that it reaches every field of a sound file.
inline base::Bytes Patched(base::Bytes file, base::ByteSpan patches) {
    for (std::size_t offset = 0; patches.size() >= 2; patches = patches.subspan(2))
        file[offset = (offset + patches[0]) % file.size()] = patches[1];
    return file;
}

}  // namespace quarne
