/*
 * Draws a screen over a canvas on which the player edits the options and bindings of one device at
 * a time. Show finds or creates the screen and hands it the settings, then BuildTab clears the
 * scroll content and has the tab's builder fill it again. While the screen is enabled, ReadDevices
 * answers each input refresh by closing the screen, changing the tab or rebuilding the gamepad
 * page, and OnLateUpdate keeps the selection inside. BuildTab needs the widgets that OnCreate
 * stores and the settings and callback that Show assigns, so both must come before it.
 */
#include "ui/settings/controls_screen/desktop_controls_screen.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/events/focus.hpp"
#include "engine/canvas/widget_group.hpp"
#include "engine/canvas/widgets/scroll_view.hpp"
#include "engine/input/input.hpp"
#include "player/bindings/gamepad_binding_overrides.hpp"
#include "player/bindings/key_rebind_capture.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "shell/localization/localization_keys.hpp"
#include "shell/settings/game_settings_data.hpp"
#include "ui/settings/controls_screen/device_tabs.hpp"
#include "ui/settings/settings_ui_factory.hpp"

#include <algorithm>

namespace quarne::ui {

using namespace engine;
using shell::LocalizationKeys::Extended;
using DeviceTab = DesktopControlsScreen::DeviceTab;
namespace Factory = SettingsUiFactory;

namespace {

constexpr Color BackdropColor{0.006f, 0.011f, 0.02f, 0.998f};
constexpr Color GlowColor{0.025f, 0.1f, 0.22f, 0.2f};
constexpr Color SidebarColor{0.013f, 0.024f, 0.041f, 0.985f};
constexpr Color CaptionColor{0.55f, 0.65f, 0.78f, 1};
constexpr Color HintColor{0.55f, 0.64f, 0.75f, 1};
constexpr Color SubtitleColor{0.62f, 0.7f, 0.8f, 1};
constexpr Color ViewportColor{0.014f, 0.024f, 0.039f, 0.94f};

constexpr float SidebarWidth = 286;
// The tab buttons' lower edges lie 60 apart, at -244 and -304, so this height leaves a gap of 10
// between them.
constexpr float SidebarButtonHeight = 50;
// Leaves 32 between the sidebar's edge at 286 and the content, so a wider sidebar needs a larger
// value here too.
constexpr float ContentLeft = 318;
constexpr float ContentRight = 42;

/// By `DeviceTab`.
constexpr struct {
    // The rows must stand in the order of the enum's values, because BuildTab uses the tab's
    // number as an index into this array.
    DeviceTab Tab;
    const char* Symbol;
    const char* Label;
    /// Of its button's lower edge, from the top of the sidebar.
    float ButtonY;
    GamepadButton Shortcut;
    const char* Title;
    const char* Subtitle;
    decltype(&BuildKeyboardTab) Build;
} Tabs[] = {
    {DeviceTab::Keyboard, "⌨  ", Extended.SettingsDesktopControlsKeyboard, -244, GamepadButton::LeftShoulder,
     Extended.SettingsDesktopControlsKeyboardTitle, Extended.SettingsDesktopControlsKeyboardSubtitle, BuildKeyboardTab},
    {DeviceTab::Gamepad, "▣  ", Extended.SettingsDesktopControlsGamepad, -304, GamepadButton::RightShoulder,
     Extended.SettingsDesktopControlsGamepadTitle, Extended.SettingsDesktopControlsGamepadSubtitle, BuildGamepadTab},
};

/// The label is a symbol and a text together, so it follows the language by itself.
Button& AddSymbolButton(SceneObject& sidebar, const char* symbol, const char* key, std::function<void()> action) {
    auto& button = Factory::AddButton(sidebar, key, std::move(action), SidebarButtonHeight);
    auto& localization = button.Service<shell::GameLocalization>();
    // Symbol and key are kept as bare pointers, so the strings behind them must outlive the
    // button.
    const auto showLabel = [&button, &localization, symbol, key] {
        shell::GameLocalizationUi::ShowVerbatim(Factory::LabelOf(button), symbol + localization.Get(key));
    };
    // Shown once by hand, since the listener runs only when the language changes later.
    showLabel();
    button.Listen(localization.LanguageChanged, showLabel);
    return button;
}

// These images cover wide areas, so they are no hit targets and can't take presses meant for the
// widgets.
CanvasRect& AddDecoration(SceneObject& root, std::string name, Color color) {
    auto& image = Factory::CreateImage(root, std::move(name), color);
    image.SetHitTarget(false);
    return image.GetRect();
}

/// A key capture hides the press from everyone, but not that the key is down or came up.
bool WasEscapePressed(Engine& engine) {
    const auto& input = engine.Service<Input>();
    if (player::KeyRebindCapture::IsCapturing(engine))
        return input.IsHeld(Key::Escape) || input.WasReleased(Key::Escape);
    return input.WasPressed(Key::Escape);
}

}  // namespace

// The search takes in inactive objects, so a screen that Hide has closed is found again and Show
// doesn't add a second one.
DesktopControlsScreen* DesktopControlsScreen::Find(SceneObject& source) {
    const auto* canvas = source.GetInParents<Canvas>();
    return canvas ? canvas->Object().GetInChildren<DesktopControlsScreen>(Search::All) : nullptr;
}

void DesktopControlsScreen::Show(SceneObject& source, shell::GameSettingsData& settings,
                                 std::function<void()> changed) {
    const auto* canvas = source.GetInParents<Canvas>();
    if (!canvas)
        return;
    auto* existing = Find(source);
    auto& screen = existing ? *existing : canvas->Object().AddChild<DesktopControlsScreen>("DesktopControlsScreen");
    // A reused screen may still hold another caller's settings, so the pointer and the callback
    // are both replaced before BuildTab gives them to new widgets.
    screen.editedSettings = &settings;
    // An empty callback is replaced by one that does nothing, since calling an empty std::function
    // throws and the tabs call it without a check.
    screen.whenChanged = changed ? std::move(changed) : [] {};
    screen.Object().SetActive(true);
    screen.Object().MoveToLastSibling();
    screen.BuildTab(screen.activeTab, /*preserveSelection=*/existing != nullptr);
}

void DesktopControlsScreen::Hide() {
    // Only a selection on this screen is cleared; one that lies elsewhere isn't this screen's to
    // drop.
    if (OwnsSelection())
        Service<Focus>().Select(nullptr);
    // The object is only deactivated: OnDisable ends the device watch, and a later Show can return
    // to the same tab and scroll position.
    Object().SetActive(false);
}

void DesktopControlsScreen::OnCreate() {
    Object().Add<CanvasImage>(BackdropColor).GetRect().Stretch();
    Object().Add<WidgetGroup>();
    AddDecoration(Object(), "BackdropGlow", GlowColor).Stretch({.Left = SidebarWidth});
    AddDecoration(Object(), "TopAccent", Factory::AccentColor).Span({0, 1}, {1, 1}, {SidebarWidth, -3});
    BuildSidebar();
    BuildHeader();
    BuildViewport();
}

void DesktopControlsScreen::BuildSidebar() {
    auto& sidebar = Factory::CreateImage(Object(), "DeviceSidebar", SidebarColor).Object();
    RectOf(sidebar).Span({0, 0}, {0, 1}, {}, {SidebarWidth, 0});

    const auto addAtTop = [&](std::string_view text, const TextStyle& style, float top, float bottom) {
        Factory::CreateText(sidebar, text, style).GetRect().Span({0, 1}, {1, 1}, {28, -bottom}, {-24, -top});
    };
    addAtTop("QUARNE", {.Size = 18, .Bold = true}, 22, 66);
    addAtTop(Extended.SettingsDesktopControlsTitle, {.Size = 28, .Bold = true, .Align = Align::TopLeft, .MinSize = 20},
             76, 138);
    addAtTop(Extended.SettingsDesktopControlsDeviceCaption, {.Size = 12, .Color = CaptionColor}, 150, 180);

    for (const auto& entry : Tabs) {
        // Without preserveSelection, choosing a tab also moves the selection from this button into
        // the page.
        auto& button = AddSymbolButton(sidebar, entry.Symbol, entry.Label,
                                       [this, tab = entry.Tab] { BuildTab(tab, /*preserveSelection=*/false); });
        button.GetRect().Span({0, 1}, {1, 1}, {22, entry.ButtonY}, {-22, entry.ButtonY + SidebarButtonHeight});
        Factory::LabelOf(button).SetAlign(Align::Left);
        Factory::LabelOf(button).GetRect().Stretch({.Left = 16});
        tabButtons[static_cast<std::size_t>(entry.Tab)] = &button;
    }

    Factory::CreateText(sidebar, Extended.SettingsDesktopControlsNavigationHint,
                        {.Size = 12, .Align = Align::BottomLeft, .Color = HintColor})
        .GetRect()
        .Span({0, 0}, {1, 0}, {28, 78}, {-24, 154});
    auto& back = AddSymbolButton(sidebar, "←  ", shell::LocalizationKeys::Common.Back, [this] { Hide(); });
    back.GetRect().Span({0, 0}, {1, 0}, {28, 22}, {-28, 22 + SidebarButtonHeight});
}

void DesktopControlsScreen::BuildHeader() {
    auto& header = Object().AddChild("ContentHeader");
    RectOf(header).Span({0, 1}, {1, 1}, {ContentLeft, -118}, {-ContentRight, -20});
    // Both texts start empty, and BuildTab binds them to the keys of the tab it opens.
    title = &Factory::CreateText(header, "", {.Size = 34, .Bold = true});
    title->GetRect().Span({0, 0.42f}, {1, 1});
    subtitle = &Factory::CreateText(
        header, "", {.Size = 14, .Align = Align::TopLeft, .Color = SubtitleColor, .Overflow = TextOverflow::Spill});
    subtitle->GetRect().Span({0, 0}, {1, 0.44f});
}

void DesktopControlsScreen::BuildViewport() {
    auto& viewport = Factory::CreateImage(Object(), "ControlsViewport", ViewportColor).Object();
    RectOf(viewport).Stretch({.Left = ContentLeft, .Top = 132, .Right = ContentRight, .Bottom = 34});
    auto& content =
        Factory::CreateVerticalContainer(viewport, "Content", {.Left = 28, .Top = 24, .Right = 28, .Bottom = 34}, 12);
    scroll = &viewport.Add<ScrollView>(ScrollStyle{.Sensitivity = 42});
    scroll->SetContent(RectOf(content));
}

// Builds the page anew instead of updating it, so its widgets start from the present settings and
// device state. Sidebar, header and scroll view stay; only the children of the scroll content are
// replaced.
void DesktopControlsScreen::BuildTab(DeviceTab tab, bool preserveSelection) {
    player::KeyRebindCapture::Cancel(GetEngine());  // Also one of the page that this screen covers.
    activeTab = tab;
    // The gamepad page says whether a gamepad is connected, so ReadDevices compares this value
    // later to see if the page is out of date.
    builtWithGamepad = Service<Input>().HasGamepad();
    for (std::size_t index = 0; index < tabButtons.size(); ++index) {
        const bool active = Tabs[index].Tab == tab;
        Factory::ImageOf(*tabButtons[index]).SetColor(active ? Factory::AccentSoftColor : Factory::ButtonColor);
    }

    const auto& entry = Tabs[static_cast<std::size_t>(tab)];
    shell::GameLocalizationUi::Bind(*title, entry.Title);
    shell::GameLocalizationUi::Bind(*subtitle, entry.Subtitle);
    auto& content = scroll->Content().Object();
    content.DestroyChildren();
    entry.Build(content, editedSettings->Controls.Desktop, whenChanged);

    // Read before Select and written back after it, so a selection that scrolls the view can't
    // change the result. A newly opened tab starts at 1.
    const float position = preserveSelection ? scroll->NormalizedPosition() : 1;
    if (!preserveSelection || !OwnsSelection()) {
        // If the page has no usable button, the first tab button is selected, so that keys and
        // gamepad still have a place to start from.
        const auto buttons = content.GetAllInChildren<Button>();
        const auto first = std::ranges::find_if(buttons, &Button::IsUsable);
        (first == buttons.end() ? tabButtons.front() : *first)->Select();
    }
    scroll->SetNormalizedPosition(position);
}

// Reads before the router and the host do, since a press that closes this screen must not close theirs too.
void DesktopControlsScreen::OnEnable() {
    // Lasts only while the screen is enabled, so a hidden screen doesn't react to keys or buttons.
    deviceWatch = Service<Input>().Refreshed.Subscribe([this] { ReadDevices(); });
}

// The order of the checks matters: Escape closes the screen even during a capture, while East and
// the tab shortcuts come after the rebinding check and have to wait until it ends.
void DesktopControlsScreen::ReadDevices() {
    auto& input = Service<Input>();
    if (WasEscapePressed(GetEngine())) {
        input.Consume(Key::Escape);
        return Hide();
    }
    // Only the gamepad page depends on the connection. Rebuilding the keyboard page as well would
    // cancel a key capture for nothing. BuildTab updates the stored value, so one change causes
    // one rebuild.
    if (activeTab == DeviceTab::Gamepad && builtWithGamepad != input.HasGamepad())
        BuildTab(activeTab, /*preserveSelection=*/true);
    // During a rebinding, a press of East or a shoulder button may be the player's new binding, so
    // it must not close the screen or change the tab.
    if (Service<player::GamepadBindingOverrides>().IsRebinding())
        return;

    if (input.WasPressed(GamepadButton::East)) {
        input.Consume(GamepadButton::East);
        return Hide();
    }
    for (const auto& entry : Tabs) {
        // The open tab's own shortcut rebuilds it from its start. If both shortcuts are pressed in
        // one refresh, both tabs are built and the later entry, the gamepad's, stays.
        if (input.WasPressed(entry.Shortcut))
            BuildTab(entry.Tab, /*preserveSelection=*/false);
    }
}

// Tab and the arrows must not reach the controls that this screen covers.
void DesktopControlsScreen::OnLateUpdate() {
    // Only a selection that has strayed is brought back, to the open tab's button; if nothing is
    // selected, it stays so.
    if (Service<Focus>().Selected() && !OwnsSelection())
        tabButtons[static_cast<std::size_t>(activeTab)]->Select();
}

bool DesktopControlsScreen::OwnsSelection() const {
    const auto* selected = Service<Focus>().Selected();
    // No selection counts as not owned, so Hide leaves the focus alone and BuildTab picks a
    // button.
    return selected && selected->IsWithin(Object());
}

}  // namespace quarne::ui
