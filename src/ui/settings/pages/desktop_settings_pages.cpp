/*
 * Builds the desktop graphics and controls pages as rows on a SettingsForm. Each editable graphics
 * row starts from the working copy, and its callback writes the new value back there before the
 * form reports through `changed`. The rows keep references into the working copy, so it must
 * outlive the page. The interface key rows work on a binding action instead of a field of the
 * working copy, and the movement rows are plain text.
 */
#include "ui/settings/pages/desktop_settings_pages.hpp"

#include "base/format.hpp"
#include "base/rounding.hpp"
#include "engine/scene/screen.hpp"
#include "player/bindings/game_key_bindings.hpp"
#include "shell/localization/game_localization.hpp"
#include "ui/settings/controls_screen/binding_rows.hpp"
#include "ui/settings/controls_screen/desktop_controls_screen.hpp"
#include "ui/settings/game_settings_applier.hpp"
#include "ui/settings/pages/quality_choice.hpp"
#include "ui/settings/settings_form.hpp"
#include "ui/settings/settings_ui_factory.hpp"

#include <algorithm>
#include <span>

namespace quarne::ui {

using engine::DisplayMode;
using engine::Int2;
using engine::SceneObject;
using player::GameBindingAction;
using shell::GameSettingsData;
using shell::GraphicsSettingsData;
using shell::LocalizationKeys::Extended;
namespace Factory = SettingsUiFactory;

namespace {

// The single entry offered when no candidate has two positive sides, which keeps the resolution
// list from being empty.
constexpr Int2 FallbackResolution{1920, 1080};

// The order matters: the dropdown's callback uses its index straight into this table, and a phone
// is offered just the first entry, so the borderless window has to stay first.
constexpr struct DisplayModeOption {
    DisplayMode Mode;
    const char* English;
    const char* Russian;
} DisplayModes[] = {
    {DisplayMode::FullScreenWindow, "Borderless window", "Окно без рамки"},
    {DisplayMode::ExclusiveFullScreen, "Exclusive fullscreen", "Полноэкранный"},
    {DisplayMode::Windowed, "Windowed", "Оконный"},
};

// Serves both Build, which makes a row for each entry, and ResetToDefaults, which resets each
// action. A key added here gets both.
constexpr struct {
    const char* Label;
    GameBindingAction Action;
} InterfaceKeys[] = {
    {Extended.SettingsControlsOpenChat, GameBindingAction::Chat},
    {shell::LocalizationKeys::Hud.Inventory, GameBindingAction::Inventory},
    {Extended.SettingsControlsParty, GameBindingAction::Party},
    {Extended.SettingsControlsConsole, GameBindingAction::Console},
    {Extended.SettingsControlsPause, GameBindingAction::Pause},
};

// Text to display, with no action behind it. A change here alters what the page says and not what
// the keys do.
constexpr struct {
    const char* Label;
    const char* Keys;
} MovementKeys[] = {
    {Extended.SettingsControlsMove, "W A S D"},
    {Extended.SettingsControlsJump, Extended.SettingsControlsSpace},
    {Extended.SettingsControlsSprint, "Left Shift"},
};

void AddResolutionDropdown(const SettingsForm& page, GraphicsSettingsData& graphics) {
    auto& engine = page.Object().GetEngine();
    const Int2 screen = engine.Service<engine::Screen>().Size;
    const Int2 stored{graphics.ResolutionWidth, graphics.ResolutionHeight};
    std::vector candidates{screen};
    // A phone gets its current screen size alone. Elsewhere the current and the stored size join
    // the display's own list, so that either can be found below even if the display does not
    // report it. The duplicates this makes are removed by BuildResolutionOptions.
    if (!engine.IsPhone()) {
        candidates = engine.Service<engine::Display>().Resolutions();
        candidates.insert(candidates.end(), {screen, stored});
    }
    const auto sizes = GraphicsSettingsPage::BuildResolutionOptions(std::move(candidates));

    std::vector<std::string> labels;
    for (const auto& size : sizes)
        labels.push_back(base::Format("{0} × {1}", size.x, size.y));
    // A stored size of 0 × 0, for example, was filtered out of the options, so the current screen
    // size is selected instead. The stored numbers stay as they are until the player picks an
    // entry.
    auto selected = std::ranges::find(sizes, stored);
    if (selected == sizes.end())
        selected = std::ranges::find(sizes, screen);

    // The callback holds its own copy of the sizes, because it runs after this function has
    // returned and its index refers to exactly this sorted list.
    page.AddDropdown(Extended.SettingsGraphicsResolution, std::move(labels), static_cast<int>(selected - sizes.begin()),
                     [&graphics, sizes](int index) {
                         graphics.ResolutionWidth = sizes[index].x;
                         graphics.ResolutionHeight = sizes[index].y;
                     });
}

void AddQualityDropdown(const SettingsForm& page, GraphicsSettingsData& graphics) {
    const int activeLevel = page.Object().GetEngine().Service<engine::Quality>().Level();
    // The stored preset name decides the selected entry, not the stored index. The engine's active
    // level stands in when the name gives no level.
    page.AddDropdown(Extended.SettingsGraphicsQuality, QualityLevelOptions(),
                     GameSettingsApplier::FindQualityLevel(graphics.QualityPresetName).value_or(activeLevel),
                     [&graphics](int level) { ChooseQualityLevel(graphics, level); });
}

const char* GetDisplayModeLabel(engine::Engine& engine, const DisplayModeOption& option) {
    // Any language other than English gets the Russian label.
    const bool english =
        engine.Service<shell::GameLocalization>().CurrentLanguage() == shell::GameLocalization::English;
    return english ? option.English : option.Russian;
}

void AddDisplayModeDropdown(const SettingsForm& page, GraphicsSettingsData& graphics) {
    auto& engine = page.Object().GetEngine();
    // What is offered is a leading part of the table, so an index into it is also a valid index
    // into DisplayModes, as the callback needs.
    const auto offered = std::span(DisplayModes).first(engine.IsPhone() ? 1 : std::size(DisplayModes));

    std::vector<std::string> labels;
    for (const auto& option : offered)
        labels.emplace_back(GetDisplayModeLabel(engine, option));
    const auto selected =
        std::ranges::find(offered, GameSettingsApplier::ResolveDisplayMode(graphics), &DisplayModeOption::Mode);

    page.AddDropdown(Extended.SettingsGraphicsFullscreen, std::move(labels),
                     static_cast<int>(selected - offered.begin()), [&graphics](int index) {
                         // The name and the flag are written together so that they agree. Index 1
                         // stores the exclusive mode's name with Fullscreen true, and index 2
                         // stores the windowed one with false.
                         graphics.DisplayModeName = base::EnumName(DisplayModes[index].Mode);
                         graphics.Fullscreen = DisplayModes[index].Mode != DisplayMode::Windowed;
                     });
}

void AddBindingRow(SceneObject& parent, std::string_view label, GameBindingAction action,
                   const std::function<void()>& changed) {
    auto& row = Factory::CreateSettingRow(parent, base::Format("{0}BindingRow", action), 62);
    Factory::AddRowLabel(row, label);
    // The row takes only the action and the callback, and no working copy.
    row.Add<KeyBindingRow>(BindingRow::Options{.ButtonWidth = 180, .Changed = changed}, action);
}

void AddReadOnlyRow(SceneObject& parent, std::string_view label, std::string_view value) {
    auto& row = Factory::CreateSettingRow(parent, std::string(label) + "ReadOnlyRow", 54);
    Factory::AddRowLabel(row, label, {.Size = 15, .Color = Factory::TextSecondary});
    auto& shown = Factory::CreateText(
        row, value, {.Size = 15, .Bold = true, .Align = engine::Align::Right, .Color = Factory::AccentColor});
    Factory::SetWidth(shown.Object(), 220);
}

}  // namespace

std::vector<Int2> GraphicsSettingsPage::BuildResolutionOptions(std::vector<Int2> candidates) {
    // Unusable sizes go first, so that the emptiness check that follows also catches a list of
    // nothing but zero or negative sizes.
    std::erase_if(candidates, [](Int2 size) { return size.x <= 0 || size.y <= 0; });
    if (candidates.empty())
        return {FallbackResolution};
    // Width breaks ties in the pixel count: 1440 × 1000 and 1600 × 900 both have 1,440,000 pixels,
    // and the narrower comes first. Equal sizes thus end up side by side, which std::unique needs
    // to remove them. The product is taken in 64 bits because large sides could overflow an int.
    std::ranges::sort(candidates, {}, [](Int2 size) { return std::pair(std::int64_t{size.x} * size.y, size.x); });
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates;
}

SceneObject& GraphicsSettingsPage::Build(SceneObject& parent, GameSettingsData& workingCopy,
                                         const std::function<void()>& changed) const {
    auto& graphics = workingCopy.Graphics;
    const auto page = SettingsForm::CreatePage(parent, "GraphicsPage", changed);

    page.AddNote("GraphicsStatusCard", Extended.SettingsGraphicsImageSettings, Extended.SettingsGraphicsApplyNote, 52);
    AddResolutionDropdown(page, graphics);
    AddQualityDropdown(page, graphics);
    AddDisplayModeDropdown(page, graphics);
    page.AddToggle(Extended.SettingsGraphicsVsync, graphics.VSync);
    // The slider works in floats, so the limit is converted on the way in and rounded on the way
    // back. The field of view below is a float already and is bound directly.
    page.AddSlider(Extended.SettingsGraphicsFpsLimit, {30, 240, SliderUnit::FramesPerSecond},
                   static_cast<float>(graphics.FrameRateLimit),
                   [&graphics](float limit) { graphics.FrameRateLimit = base::RoundHalfToEven(limit); });
    page.AddSlider(Extended.SettingsGraphicsFov, {50, 110, SliderUnit::Degrees}, graphics.FieldOfView);
    page.AddNote("GraphicsSaveCard", Extended.SettingsGraphicsSaving, Extended.SettingsGraphicsSaveNote, 48);
    return page.Object();
}

void GraphicsSettingsPage::ResetToDefaults(engine::Engine& engine, GameSettingsData& workingCopy) const {
    // Replaces the graphics section only, with defaults made for this engine. The other sections
    // of the working copy keep their edits.
    workingCopy.Graphics = GameSettingsData::CreateDefaults(engine).Graphics;
}

SceneObject& ControlsSettingsPage::Build(SceneObject& parent, GameSettingsData& workingCopy,
                                         const std::function<void()>& changed) const {
    const auto page = SettingsForm::CreatePage(parent, "ControlsPage", changed);
    auto& root = page.Object();

    const auto mainKeys = page.AddCard({.Name = "MainKeysCard",
                                        .Title = Extended.SettingsControlsMain,
                                        .Description = Extended.SettingsControlsApplyNote});
    // `changed` is captured by copy, since the parameter is a reference that may not outlast
    // Build. The page and the working copy are captured by reference and must still exist when the
    // button is pressed.
    Factory::AddPrimaryButton(
        mainKeys.Object(), Extended.SettingsControlsAllControls,
        [&root, &workingCopy, changed] { DesktopControlsScreen::Show(root, workingCopy, changed); }, 46);
    // These rows are children of the page itself, so they follow the card rather than sit inside
    // it.
    for (const auto& [label, action] : InterfaceKeys)
        AddBindingRow(root, label, action, changed);

    page.AddCard({.Name = "MovementCard",
                  .Title = Extended.SettingsControlsMovement,
                  .Description = Extended.SettingsControlsMovementNote});
    for (const auto& [label, keys] : MovementKeys)
        AddReadOnlyRow(root, label, keys);
    return root;
}

void ControlsSettingsPage::ResetToDefaults(engine::Engine& engine, GameSettingsData& workingCopy) const {
    // Bindings are reset in the engine's service, one action at a time and with immediate effect.
    // Clearing the controls section afterwards covers the values in the working copy, the Mobile
    // part included.
    for (const auto& key : InterfaceKeys)
        engine.Service<player::GameKeyBindings>().Reset(key.Action, /*applyImmediately=*/true);
    workingCopy.Controls = {};
}

}  // namespace quarne::ui
