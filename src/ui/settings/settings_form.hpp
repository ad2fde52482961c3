#pragma once

#include "engine/scene/scene_object.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarne::ui {

/// Decides what a slider's badge says. Frames and degrees also move in whole steps.
enum class SliderUnit { FramesPerSecond, Degrees, Factor, Metres, Percent };

struct SliderRange {
    float Min;
    float Max;
    SliderUnit Unit;
};

/// "80%" for 0.8.
std::string PercentText(float fraction);

/// Fills a page or a card with controls that edit settings. A control shows its value without reporting an edit;
/// after each real one it writes the value and then calls `changed`. Values must outlive their controls.
class SettingsForm {
public:
    SettingsForm(engine::SceneObject& container, std::function<void()> whenChanged)
        : parent(container), changed(std::move(whenChanged)) {}

    static SettingsForm CreatePage(engine::SceneObject& parent, std::string name, std::function<void()> changed);

    engine::SceneObject& Object() const { return parent; }

    struct Card {
        std::string Name;
        std::string_view Title;
        std::string_view Description;
        float Padding = 16;
        float Spacing = 6;
    };
    SettingsForm AddCard(const Card& card) const;
    /// A card with a smaller title and nothing but text.
    void AddNote(std::string name, std::string_view title, std::string_view text, float textHeight = 44) const;

    void AddToggle(std::string_view label, bool& value) const;
    /// A value outside the range is shown at the slider's end, and kept until the slider moves.
    void AddSlider(std::string_view label, const SliderRange& range, float& value) const;
    void AddSlider(std::string_view label, const SliderRange& range, float shown,
                   std::function<void(float)> write) const;
    void AddDropdown(std::string_view label, std::vector<std::string> options, int selected,
                     std::function<void(int)> write) const;

private:
    engine::SceneObject& parent;
    std::function<void()> changed;
};

}  // namespace quarne::ui
