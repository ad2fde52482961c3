#pragma once

#include "engine/scene/math.hpp"

/// The colours and sizes of the widgets that windows in the world are made of.
namespace quarne::ui::QuarneUiTheme {

inline constexpr engine::Color Overlay{0.015f, 0.025f, 0.045f, 0.92f};
inline constexpr engine::Color Panel{0.045f, 0.075f, 0.12f, 0.99f};
inline constexpr engine::Color Surface{0.025f, 0.045f, 0.075f, 1};
inline constexpr engine::Color SurfaceRaised{0.065f, 0.1f, 0.15f, 1};
inline constexpr engine::Color Primary{0.12f, 0.34f, 0.58f, 1};
inline constexpr engine::Color PrimaryHover{0.17f, 0.43f, 0.72f, 1};
inline constexpr engine::Color Disabled{0.22f, 0.25f, 0.3f, 0.72f};
inline constexpr engine::Color Text{1, 1, 1, 1};
inline constexpr engine::Color MutedText{0.7f, 0.8f, 0.9f, 1};
inline constexpr engine::Color Success{0.35f, 0.78f, 0.48f, 1};
inline constexpr engine::Color Warning{1, 0.72f, 0.25f, 1};
inline constexpr engine::Color Error{1, 0.38f, 0.36f, 1};

/// From a button's sides to its caption.
inline constexpr float CornerPadding = 14;
inline constexpr float CompactHeight = 38;
inline constexpr float ControlHeight = 48;
inline constexpr float RowHeight = 52;

}  // namespace quarne::ui::QuarneUiTheme
