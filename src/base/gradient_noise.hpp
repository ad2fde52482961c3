#pragma once

namespace quarne::base {

/// Smooth noise from 0 to 1 with hills about one unit apart. It is 0.5 at whole coordinates, and the same everywhere
/// that it runs.
float GradientNoise(float x, float y);

}  // namespace quarne::base
