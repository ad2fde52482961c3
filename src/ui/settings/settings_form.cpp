/*
 * Adds labelled controls to a parent object and ties each to a value. A control gets its starting
 * value silently and its listener afterwards, so building a page reports no change. When the
 * player moves something, the value is stored first and `changed` is called last, so whoever is
 * told already finds the new value.
 */
#include "ui/settings/settings_form.hpp"

#include "base/format.hpp"
#include "base/rounding.hpp"
#include "engine/canvas/widgets/dropdown.hpp"
#include "engine/canvas/widgets/slider.hpp"
#include "engine/canvas/widgets/toggle.hpp"
#include "shell/localization/game_localization.hpp"
#include "ui/settings/settings_ui_factory.hpp"

namespace quarne::ui {

namespace Factory = SettingsUiFactory;

namespace {

std::string BadgeText(const shell::GameLocalization& localization, SliderUnit unit, float value) {
    switch (unit) {
    case SliderUnit::FramesPerSecond: return base::Format("{0} FPS", base::RoundHalfToEven(value));
    case SliderUnit::Degrees: return base::Format("{0}°", base::RoundHalfToEven(value));
    // Values with decimals go through the localization, unlike the whole numbers above.
    case SliderUnit::Factor: return localization.Format("{0:0.00}", value);
    case SliderUnit::Metres: return localization.Format("{0:0.0} m", value);
    case SliderUnit::Percent: break;
    }
    return PercentText(value);
}

}  // namespace

std::string PercentText(float fraction) {
    // Exact halves go to the even neighbour: 0.125 gives 12.5 and shows 12%, while 0.375 gives
    // 37.5 and shows 38%.
    return base::Format("{0}%", base::RoundHalfToEven(fraction * 100));
}

SettingsForm SettingsForm::CreatePage(engine::SceneObject& parent, std::string name, std::function<void()> changed) {
    return {Factory::CreateVerticalContainer(parent, std::move(name), {}, 12), std::move(changed)};
}

SettingsForm SettingsForm::AddCard(const Card& card) const {
    auto& object = Factory::CreateSectionCard(parent, card.Name, card.Padding, card.Spacing);
    Factory::AddSectionTitle(object, card.Title, card.Description);
    // The new form has the card as its parent and shares the callback, so its rows report like
    // those of the page.
    return {object, changed};
}

void SettingsForm::AddNote(std::string name, std::string_view title, std::string_view text, float textHeight) const {
    auto& card = Factory::CreateSectionCard(parent, std::move(name), 16, 6);
    Factory::AddSectionTitle(card, title).SetSize(18);
    Factory::SetHeight(Factory::AddDescription(card, text).Object(), textHeight);
}

void SettingsForm::AddToggle(std::string_view label, bool& value) const {
    auto& toggle = Factory::AddToggle(parent, label);
    toggle.SetOnSilently(value);
    // `value` is held by reference and must outlive the toggle. The callback is copied, because
    // the form itself may be gone by then.
    toggle.WhenChanged([&value, report = changed](bool on) {
        value = on;
        report();
    });
}

void SettingsForm::AddSlider(std::string_view label, const SliderRange& range, float& value) const {
    AddSlider(label, range, value, [&value](float moved) { value = moved; });
}

void SettingsForm::AddSlider(std::string_view label, const SliderRange& range, float shown,
                             std::function<void(float)> write) const {
    const auto row = Factory::AddSlider(parent, label, range.Min, range.Max);
    // Copies the row, as the local is gone when the slider moves.
    const auto showBadge = [row, unit = range.Unit] {
        row.ValueText.SetText(BadgeText(row.Slider.Service<shell::GameLocalization>(), unit, row.Slider.Value()));
    };
    // Whole steps suit only these two units; the others would lose their fractions.
    row.Slider.SetWholeNumbers(range.Unit == SliderUnit::FramesPerSecond || range.Unit == SliderUnit::Degrees);
    row.Slider.SetValueSilently(shown);
    // The silent set above triggers no listener, so the first badge is written by hand.
    showBadge();
    row.Slider.WhenChanged([store = std::move(write), showBadge, report = changed](float moved) {
        store(moved);
        showBadge();
        report();
    });
}

void SettingsForm::AddDropdown(std::string_view label, std::vector<std::string> options, int selected,
                               std::function<void(int)> write) const {
    auto& dropdown = Factory::AddDropdown(parent, label, std::move(options));
    // Expects an index into `options`, which the same order of entries gives back to `write`.
    dropdown.SetValueSilently(selected);
    dropdown.WhenChanged([store = std::move(write), report = changed](int index) {
        store(index);
        report();
    });
}

}  // namespace quarne::ui
