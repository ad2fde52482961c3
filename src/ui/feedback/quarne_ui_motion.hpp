#pragma once

#include "engine/scene/math.hpp"
#include "engine/scene/routine.hpp"

namespace quarne::engine {
class CanvasRect;
class WidgetGroup;
}  // namespace quarne::engine

/// Animations for `StartRoutine` or `co_await`. They take seconds of unscaled time, so they run while the game is
/// paused, and end on exactly the values asked for.
namespace quarne::ui::QuarneUiMotion {

/// A fast start and a gentle stop, for a progress that is clamped to [0, 1].
float Smooth(float progress);

engine::Routine Fade(engine::WidgetGroup& group, float from, float to, float duration);
engine::Routine Scale(engine::CanvasRect& rect, engine::Vec3 from, engine::Vec3 to, float duration);
engine::Routine FadeAndSlide(engine::WidgetGroup& group, engine::CanvasRect& rect, float fromAlpha, float toAlpha,
                             engine::Vec2 from, engine::Vec2 to, float duration);

}  // namespace quarne::ui::QuarneUiMotion
