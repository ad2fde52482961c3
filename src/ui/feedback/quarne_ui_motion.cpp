/*
 * Builds the routines that fade, scale and slide canvas widgets. Each builder hands Animate a
 * subject to watch and a function that applies an eased progress.
 */
#include "ui/feedback/quarne_ui_motion.hpp"

#include "engine/canvas/widget_group.hpp"

#include <algorithm>

namespace quarne::ui::QuarneUiMotion {
namespace {

using engine::Handle;

constexpr float ShortestDuration = 0.01f;

/// Shows the eased progress once a frame, and stops early when the subject is destroyed.
engine::Routine Animate(Handle<engine::Component> subject, float duration, std::function<void(float)> show) {
    // A zero or negative duration becomes 0.01 s, so a living subject gets at least one pass and
    // the division stays valid.
    duration = std::max(duration, ShortestDuration);
    for (float elapsed = 0; subject && elapsed < duration;) {
        elapsed += subject->Time().UnscaledDelta;
        show(Smooth(elapsed / duration));
        co_await engine::NextFrame();
    }
    // The subject may have gone during the last wait. Progress 1 makes each mix return its end
    // value.
    if (subject)
        show(1);
}

}  // namespace

// Cubic ease-out: a progress of 0.5 leaves 0.5 cubed, 0.125, and gives 0.875.
float Smooth(float progress) {
    const float remaining = 1 - engine::Clamp01(progress);
    return 1 - remaining * remaining * remaining;
}

engine::Routine Fade(engine::WidgetGroup& group, float from, float to, float duration) {
    return Animate(group, duration, [&group, from, to](float eased) { group.SetAlpha(glm::mix(from, to, eased)); });
}

engine::Routine Scale(engine::CanvasRect& rect, engine::Vec3 from, engine::Vec3 to, float duration) {
    return Animate(rect, duration,
                   [&rect, from, to](float eased) { rect.Object().SetLocalScale(glm::mix(from, to, eased)); });
}

engine::Routine FadeAndSlide(engine::WidgetGroup& group, engine::CanvasRect& rect, float fromAlpha, float toAlpha,
                             engine::Vec2 from, engine::Vec2 to, float duration) {
    // Animate watches only the group, so the rect is held by handle. If it is destroyed, the fade
    // goes on without the slide.
    return Animate(group, duration, [&group, moved = Handle(rect), fromAlpha, toAlpha, from, to](float eased) {
        group.SetAlpha(glm::mix(fromAlpha, toAlpha, eased));
        if (moved)
            moved->SetPosition(glm::mix(from, to, eased));
    });
}

}  // namespace quarne::ui::QuarneUiMotion
