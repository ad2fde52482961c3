#pragma once

#include "engine/render/image.hpp"

namespace quarne::engine {

/// Four unrelated fields of smooth noise that repeat, from coarse (red) to fine (alpha). Clouds, the variety of the
/// ground and ripples are all read from it.
Image MakeNoiseImage();

}  // namespace quarne::engine
