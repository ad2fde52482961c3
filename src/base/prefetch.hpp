#pragma once

#include <cstddef>

namespace quarne::base {

/// Asks the processor to bring memory into its cache. A loop over many scattered objects that asks a little ahead
/// waits for several of them at once instead of for each in turn. Any address is harmless.
inline void Prefetch(const void* start, std::size_t bytes) {
    constexpr std::size_t CacheLine = 64;
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine)
        __builtin_prefetch(static_cast<const char*>(start) + offset);
}

}  // namespace quarne::base
