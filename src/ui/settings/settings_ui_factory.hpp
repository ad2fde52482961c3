#pragma once

#include "engine/canvas/canvas_geometry.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/button.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarne::engine {
class Dropdown;
class Slider;
class Toggle;
}  // namespace quarne::engine

/// The dark blue widgets of the settings, the pause menu and the confirmation dialog. Sizes are in canvas units.
///
/// Every text that is passed in is a localization key, which then follows the language, or else is shown as it is.
namespace quarne::ui::SettingsUiFactory {

inline constexpr engine::Color BackgroundColor{0.018f, 0.026f, 0.04f, 0.985f};
inline constexpr engine::Color CardColor{0.032f, 0.047f, 0.07f, 0.985f};
inline constexpr engine::Color CardHoverColor{0.045f, 0.07f, 0.105f, 1};
inline constexpr engine::Color AccentColor{0.16f, 0.64f, 1, 1};
inline constexpr engine::Color AccentSoftColor{0.09f, 0.28f, 0.46f, 1};
inline constexpr engine::Color TextPrimary{0.94f, 0.97f, 1, 1};
inline constexpr engine::Color TextSecondary{0.58f, 0.66f, 0.76f, 1};
inline constexpr engine::Color ButtonColor{0.055f, 0.095f, 0.145f, 1};
inline constexpr engine::Color ControlColor{0.025f, 0.045f, 0.072f, 1};
inline constexpr engine::Color TrackColor{0.012f, 0.022f, 0.036f, 1};

// Surfaces and containers.
engine::CanvasImage& CreateImage(engine::SceneObject& parent, std::string name, engine::Color color);
engine::SceneObject& CreatePanel(engine::SceneObject& parent, std::string name);
engine::SceneObject& CreateVerticalContainer(engine::SceneObject& parent, std::string name, engine::Insets padding,
                                             float spacing);
/// As high as what is put into it.
engine::SceneObject& CreateSectionCard(engine::SceneObject& parent, std::string name, float padding, float spacing);
engine::SceneObject& CreateSettingRow(engine::SceneObject& parent, std::string name, float height);
engine::SceneObject& CreateRow(engine::SceneObject& parent, std::string name, float height);
engine::SceneObject& AddSeparator(engine::SceneObject& parent);
engine::SceneObject& AddSpacer(engine::SceneObject& parent, float height);

// Texts.
/// A style that leaves the colour white gets `TextPrimary`.
engine::Text& CreateText(engine::SceneObject& parent, std::string_view value, engine::TextStyle style);
engine::Text& AddHeader(engine::SceneObject& parent, std::string_view text, float size);
engine::Text& AddSectionTitle(engine::SceneObject& parent, std::string_view text, std::string_view description = {});
engine::Text& AddDescription(engine::SceneObject& parent, std::string_view text);
/// The text at the left of a setting row, which takes the width that the controls leave.
engine::Text& AddRowLabel(engine::SceneObject& row, std::string_view text,
                          const engine::TextStyle& style = {.Size = 16, .Bold = true});

// Controls. Each is named after its text, as in "common.backButton", and so is its row.
engine::Button& AddButton(engine::SceneObject& parent, std::string_view text, std::function<void()> action,
                          float height);
engine::Button& AddPrimaryButton(engine::SceneObject& parent, std::string_view text, std::function<void()> action,
                                 float height);
engine::Text& LabelOf(const engine::Button& button);
engine::CanvasImage& ImageOf(const engine::Button& button);

struct SliderRow {
    engine::Slider& Slider;
    /// The badge beside it, which shows exactly what is written into it.
    engine::Text& ValueText;
};
SliderRow AddSlider(engine::SceneObject& parent, std::string_view label, float minimum, float maximum);
engine::Dropdown& AddDropdown(engine::SceneObject& parent, std::string_view label, std::vector<std::string> optionKeys);
engine::Toggle& AddToggle(engine::SceneObject& parent, std::string_view label);

void StyleSlider(engine::Slider& slider);
void StyleDropdown(engine::Dropdown& dropdown);
void StyleToggle(engine::Toggle& toggle);

// Effects and sizes.
void AddShadow(engine::Graphic& target, float alpha, engine::Vec2 offset);
void AddOutline(engine::Graphic& target, engine::Color color);
void Stretch(engine::CanvasRect& rect);
/// Leaves the place and the size to the layout group above.
void ResetForLayout(engine::CanvasRect& rect);
void SetHeight(engine::SceneObject& target, float value);
void SetWidth(engine::SceneObject& target, float value);
void SetFlexible(engine::SceneObject& target, float value);
void SetMinimumWidth(engine::SceneObject& target, float value);

}  // namespace quarne::ui::SettingsUiFactory
