#pragma once

#include "base/bytes.hpp"

namespace quarne::bake {

/// Mono, 16-bit PCM, from samples between -1 and 1.
base::Bytes EncodeWav(std::span<const float> samples, int sampleRate);

}  // namespace quarne::bake
