#pragma once

/// How fast the view turns at a sensitivity of 1.
namespace quarne::player {

inline constexpr float LookDegreesPerPixel = 0.08f;
/// With the stick pushed all the way.
inline constexpr float StickLookDegreesPerSecond = 140;

}  // namespace quarne::player
