/*
 * Holds the widget colours in one place as compile-time constants, which the text field and toggle
 * styles use as their defaults.
 */
#pragma once

#include "engine/scene/math.hpp"

/// The colours of widgets whose style names no others.
namespace quarne::engine::widget_palette {

inline constexpr Color Accent{0.17f, 0.65f, 1, 1};
inline constexpr Color SoftAccent{0.09f, 0.28f, 0.46f, 1};
inline constexpr Color Body{0.045f, 0.072f, 0.108f, 1};
inline constexpr Color Track{0.012f, 0.022f, 0.036f, 1};
inline constexpr Color Edge{0.12f, 0.2f, 0.3f, 0.85f};
inline constexpr Color Hint{0.45f, 0.55f, 0.65f, 1};
inline constexpr Color FocusRing{0.55f, 0.82f, 1, 1};
// An alpha below 1 lets what lies beneath show through.
inline constexpr Color Selection{0.16f, 0.5f, 0.82f, 0.45f};

}  // namespace quarne::engine::widget_palette
