/*
 * Fits a stretched child rectangle to the screen's safe area when it is created or enabled, and
 * afterwards only in updates that find a different safe area or screen size.
 */
#include "ui/platform/ui_safe_area.hpp"

#include "engine/scene/screen.hpp"

namespace quarne::ui {

engine::CanvasRect& UiSafeArea::Create(engine::SceneObject& parent, std::string name) {
    auto& object = parent.AddChild(std::move(name));
    engine::RectOf(object).Stretch();
    return object.Add<UiSafeArea>().GetRect();
}

void UiSafeArea::OnCreate() {
    CanvasElement::OnCreate();
    Apply();
}

void UiSafeArea::OnEnable() {
    CanvasElement::OnEnable();
    Apply();
}

void UiSafeArea::OnUpdate() {
    const auto& screen = Service<engine::Screen>();
    if (screen.SafeArea() != lastSafeArea || screen.Size != lastScreenSize)
        Apply();
}

void UiSafeArea::Apply() {
    const auto& screen = Service<engine::Screen>();
    // A screen without area is not recorded, so the first real size still differs from the stored
    // zero.
    if (screen.Size.x <= 0 || screen.Size.y <= 0)
        return;
    GetRect().CoverSafeArea();
    lastSafeArea = screen.SafeArea();
    lastScreenSize = screen.Size;
}

}  // namespace quarne::ui
