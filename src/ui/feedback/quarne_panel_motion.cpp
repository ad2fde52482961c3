/*
 * A scale and a fade run side by side for the same time, and input returns when the fade ends. The
 * scale is remembered at creation, so replaying midway still ends at full size.
 */
#include "ui/feedback/quarne_panel_motion.hpp"

#include "engine/canvas/widget_group.hpp"
#include "ui/feedback/quarne_ui_motion.hpp"

namespace quarne::ui {

void QuarnePanelMotion::OnCreate() {
    group = Object().GetOrAdd<engine::WidgetGroup>();
    baseScale = Object().LocalScale();
}

void QuarnePanelMotion::PlayOpen() {
    if (!Object().IsActiveInHierarchy())
        return;
    // An earlier fade left running would give input back before the new one has finished.
    StopAllRoutines();
    StartRoutine(QuarneUiMotion::Scale(group->GetRect(), baseScale * StartScale, baseScale, Duration));
    StartRoutine(FadeIn());
}

engine::Routine QuarnePanelMotion::FadeIn() {
    SetTakesInput(false);
    co_await QuarneUiMotion::Fade(*group, 0, 1, Duration);
    SetTakesInput(true);
}

void QuarnePanelMotion::SetTakesInput(bool value) {
    group->SetInteractable(value);
    group->SetBlocksPointer(value);
}

}  // namespace quarne::ui
