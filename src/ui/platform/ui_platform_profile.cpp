#include "ui/platform/ui_platform_profile.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/scene/screen.hpp"

#include <algorithm>

namespace quarne::ui {
namespace {

constexpr UiPlatformProfile PhoneProfile{
    .Current = UiPlatformProfile::UiKind::Mobile,
    .ReferenceResolution = {1280, 720},
    .MatchWidthOrHeight = 1,
    .PauseMenuSize = {500, 620},
    .SettingsMenuSize = {1180, 660},
    .ModalMargin = 24,
    .ButtonHeight = 72,
    .BodyFontSize = 18,
    .ButtonFontSize = 20,
};

/// A mouse aims better than a thumb and a monitor is larger, so more fits; small print is still legible at 720 lines.
constexpr UiPlatformProfile DesktopProfile{
    .Current = UiPlatformProfile::UiKind::Desktop,
    .ReferenceResolution = {1600, 900},
    .MatchWidthOrHeight = 1,
    .PauseMenuSize = {500, 620},
    .SettingsMenuSize = {1320, 816},
    .ModalMargin = 32,
    .ButtonHeight = 56,
    .BodyFontSize = 18,
    .ButtonFontSize = 20,
};

/// The shorter side of the screen, in pixels, from which on the HUD has its full size.
constexpr float FullHudSide = 1080;
constexpr float SmallestHudScale = 0.72f;

}  // namespace

const UiPlatformProfile& UiPlatformProfile::Of(const engine::Engine& engine) {
    return engine.IsPhone() ? PhoneProfile : DesktopProfile;
}

void UiPlatformProfile::Configure(engine::Canvas& canvas) {
    const auto& profile = Of(canvas.GetEngine());
    canvas.SetStyle({.Order = canvas.Style().Order,
                     .Reference = profile.ReferenceResolution,
                     .MatchHeight = profile.MatchWidthOrHeight});
}

float UiPlatformProfile::MobileHudScale(engine::Engine& engine) {
    const engine::Vec2 size = engine.Service<engine::Screen>().Size;
    return engine::Clamp(std::min(size.x, size.y) / FullHudSide, SmallestHudScale, 1);
}

engine::Vec2 UiPlatformProfile::MobileMenuButtonSize(engine::Engine& engine) {
    return engine::Vec2(142, 66) * MobileHudScale(engine);
}

}  // namespace quarne::ui
