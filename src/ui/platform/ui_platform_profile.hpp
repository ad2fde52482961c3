#pragma once

#include "engine/scene/math.hpp"

namespace quarne::engine {
class Canvas;
class Engine;
}  // namespace quarne::engine

namespace quarne::ui {

/// The sizes that screens share on one kind of device, in the units of a canvas that was given to `Configure`.
struct UiPlatformProfile {
    enum class UiKind { Desktop, Mobile };

    /// The profile of the device that the client was built for.
    static const UiPlatformProfile& Of(const engine::Engine& engine);
    /// Makes the canvas scale with the screen, and keeps its order.
    static void Configure(engine::Canvas& canvas);

    // The phone's HUD follows the size that the screen has now.
    static float MobileHudScale(engine::Engine& engine);
    static float MobileJoystickRadius(engine::Engine& engine) { return 82 * MobileHudScale(engine); }
    static float MobileJoystickKnobRadius(engine::Engine& engine) { return 34 * MobileHudScale(engine); }
    static engine::Vec2 MobileMenuButtonSize(engine::Engine& engine);
    static float MobileActionButtonSize(engine::Engine& engine) { return 94 * MobileHudScale(engine); }
    static float MobileHudGap(engine::Engine& engine) { return 12 * MobileHudScale(engine); }
    static float MobileHudMargin(engine::Engine& engine) { return 22 * MobileHudScale(engine); }

    bool IsMobile() const { return Current == UiKind::Mobile; }

    UiKind Current;
    engine::Vec2 ReferenceResolution;
    /// 0 scales with the screen's width, 1 with its height.
    float MatchWidthOrHeight;
    engine::Vec2 PauseMenuSize;
    engine::Vec2 SettingsMenuSize;
    /// What a modal panel keeps free on each side.
    float ModalMargin;
    float ButtonHeight;
    float BodyFontSize;
    float ButtonFontSize;
};

}  // namespace quarne::ui
