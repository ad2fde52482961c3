#pragma once

#include "engine/canvas/canvas_rect.hpp"

namespace quarne::engine {
class Button;
class Canvas;
class CanvasImage;
class HorizontalLayout;
class Text;
class TextField;
class VerticalLayout;
}  // namespace quarne::engine

/// Builders for full-screen menus. Their texts are localization keys and follow the language; a label that shows data
/// is set with `GameLocalizationUi::ShowVerbatim`. Their buttons get their sounds from the audio manager.
namespace quarne::ui::RuntimeMenuKit {

inline constexpr engine::Color Overlay{0.015f, 0.025f, 0.045f, 0.96f};
inline constexpr engine::Color Panel{0.045f, 0.075f, 0.12f, 0.99f};
inline constexpr engine::Color Surface{0.025f, 0.045f, 0.075f, 1};
inline constexpr engine::Color Button{0.08f, 0.14f, 0.22f, 1};
inline constexpr engine::Color ButtonSelected{0.12f, 0.34f, 0.58f, 1};
inline constexpr engine::Color MutedText{0.7f, 0.8f, 0.9f, 1};
inline constexpr engine::Color ErrorText{1, 0.45f, 0.42f, 1};

enum class FontStyle { Normal, Bold, Italic };

/// A canvas that scales as the platform profile says.
engine::Canvas& CreateCanvas(engine::SceneObject& host, int sortingOrder = 30000);
/// Dims the parent and returns a panel in the middle of its safe area, which shrinks with the screen.
engine::CanvasRect& CreateModalRoot(engine::SceneObject& parent, std::string name, engine::Vec2 preferredSize);
engine::CanvasRect& CreateContainer(std::string name, engine::SceneObject& parent);
engine::CanvasImage& CreateImage(std::string name, engine::SceneObject& parent, engine::Color color);
/// A value that is no key is shown as it is.
engine::Text& CreateText(std::string name, engine::SceneObject& parent, std::string_view value, float size,
                         FontStyle style = FontStyle::Normal, engine::Align alignment = engine::Align::Center);
/// Its caption is the child "Label".
engine::Button& CreateButton(std::string name, engine::SceneObject& parent, std::string_view label,
                             std::function<void()> action, float preferredHeight = 58);
/// Only the placeholder follows the language, never what is typed.
engine::TextField& CreateInput(std::string name, engine::SceneObject& parent, std::string_view placeholderValue,
                               float preferredHeight = 62);

void Stretch(engine::CanvasRect& rect, float left = 0, float top = 0, float right = 0, float bottom = 0);
/// The children fill the width and keep their heights.
engine::VerticalLayout& AddVerticalLayout(engine::SceneObject& target, float spacing, engine::Insets padding = {});
/// The children fill both directions.
engine::HorizontalLayout& AddHorizontalLayout(engine::SceneObject& target, float spacing, engine::Insets padding = {});
/// Changes what the target asks of its layout group. A negative value leaves that field as it is.
engine::CanvasRect& Layout(engine::SceneObject& target, float preferredHeight = -1, float flexibleHeight = -1,
                           float preferredWidth = -1, float flexibleWidth = -1);

}  // namespace quarne::ui::RuntimeMenuKit
