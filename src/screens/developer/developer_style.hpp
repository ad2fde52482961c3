#pragma once

#include "engine/canvas/overlay/overlay.hpp"

/// What the console and the network overlay have in common. Lengths are overlay units.
namespace quarne::screens::developer_style {

/// Between a window's side and its contents.
inline constexpr float SideMargin = 14;
inline constexpr engine::OverlayTextStyle Title{.Size = 17, .Bold = true, .Align = engine::Align::Left, .Wrap = false};
inline constexpr engine::OverlayTextStyle Body{.Padding = engine::Insets::Sides(4, 2)};

/// A strip across the window, `top` below its upper edge.
inline engine::Rect Row(const engine::Rect& window, float top, float height) {
    return {window.Position + engine::Vec2(SideMargin, top), {window.Size.x - 2 * SideMargin, height}};
}

}  // namespace quarne::screens::developer_style
