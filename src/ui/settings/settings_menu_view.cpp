/*
 * Builds the fixed frame of the settings window once, hidden, and then changes only its texts,
 * colours and scroll position. The constructor makes the root and hangs the sidebar, header, page
 * area and footer under it, keeping pointers to the parts that change later. For a new page the
 * owner calls ShowHeader, builds the page under PageParent, and then calls PresentPage, which has
 * to come after the build to reach the new widgets. The kept pointers refer to objects under the
 * root, so they are good only while the root exists.
 */
#include "ui/settings/settings_menu_view.hpp"

#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/widgets/scroll_view.hpp"
#include "engine/canvas/widgets/scrollbar.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "shell/localization/localization_keys.hpp"
#include "ui/menu/runtime_responsive_panel.hpp"
#include "ui/platform/ui_platform_profile.hpp"
#include "ui/settings/settings_ui_factory.hpp"

namespace quarne::ui {

using namespace engine;
using namespace SettingsUiFactory;
using shell::LocalizationKeys::Common;
using shell::LocalizationKeys::Settings;

namespace {

constexpr Color FrameOutline{0.12f, 0.24f, 0.38f, 0.95f};
constexpr Color SidebarColor{0.022f, 0.034f, 0.052f, 1};
constexpr Color HeaderColor{0.018f, 0.028f, 0.043f, 1};
constexpr Color HeaderOutline{0.1f, 0.18f, 0.28f, 0.9f};
constexpr Color PageAreaColor{0.012f, 0.02f, 0.032f, 0.97f};
constexpr Color ScrollbarColor{0.02f, 0.035f, 0.055f, 1};
constexpr Color FooterColor{0.026f, 0.04f, 0.061f, 1};

constexpr Vec2 MinimumSize{760, 560};
constexpr float Margin = 18;
constexpr float SidebarWidth = 256;
// 18 + 256 + 18 = 292, the left edge shared by the header, the page area and the footer.
constexpr float BodyLeft = Margin + SidebarWidth + Margin;
constexpr float HeaderHeight = 108;
constexpr float FooterHeight = 70;
constexpr float SectionGap = 16;
constexpr float TabHeight = 56;
constexpr float FooterButtonHeight = 46;

/// By `SaveState`.
constexpr struct {
    const char* Key;
    engine::Color Color;
} SaveStates[] = {
    {Settings.Saved, {0.45f, 0.78f, 0.6f, 1}},
    {Settings.Unsaved, {1, 0.7f, 0.28f, 1}},
    {Settings.SaveFailed, {1, 0.4f, 0.35f, 1}},
};

// This reaches the widgets that exist at the time of the call. Those added later need a call of
// their own, which PresentPage makes for a new page.
void DisableNavigation(const SceneObject& object) {
    for (auto* widget : object.GetAllInChildren<Widget>(Search::All))
        widget->SetNavigation({.Mode = NavigationMode::None});
}

}  // namespace

SettingsMenuView::SettingsMenuView(SceneObject& parent, const std::vector<Tab>& pageTabs, const Actions& actions) {
    const auto& profile = UiPlatformProfile::Of(parent.GetEngine());
    auto& frame = CreateImage(parent, "SettingsBackdrop", BackgroundColor);
    root = frame.Object();
    // The root is switched off before it has any children, so the window is not seen half built.
    // The controller switches it on in Show.
    root->SetActive(false);
    frame.GetRect().Place(Align::Center, {}, profile.SettingsMenuSize);
    root->Add<RuntimeResponsivePanel>().Configure(profile.SettingsMenuSize, MinimumSize, profile.ModalMargin);
    AddOutline(frame, FrameOutline);

    BuildSidebar(pageTabs);
    BuildHeader();
    BuildPageArea();
    BuildFooter(actions);
    // This must follow the four build steps, or the buttons they add would keep their navigation.
    DisableNavigation(*root);
}

void SettingsMenuView::BuildSidebar(const std::vector<Tab>& pageTabs) {
    auto& sidebar = CreateImage(*root, "Sidebar", SidebarColor).Object();
    // Tied to the left edge over the full height: it runs from 18 to 274 across and stays 18 away
    // from the top and the bottom.
    RectOf(sidebar).Span({0, 0}, {0, 1}, {Margin, Margin}, {Margin + SidebarWidth, -Margin});
    sidebar.Add<VerticalLayout>(
        StackStyle{.Padding = Insets::Sides(16, 20), .Spacing = 10, .Align = Align::Top, .ExpandWidth = true});

    auto& brand = AddHeader(sidebar, "QUARNE", 25);
    brand.SetAlign(Align::Center);
    brand.SetColor(AccentColor);
    // Starts from a description text and makes it centred and smaller, 13 instead of 15. It serves
    // both the window's title and the save state line.
    const auto addCaption = [&](std::string_view key) -> Text& {
        auto& caption = AddDescription(sidebar, key);
        caption.SetAlign(Align::Center);
        caption.SetSize(13);
        return caption;
    };
    SetHeight(addCaption(Settings.Title).Object(), 30);
    AddSpacer(sidebar, 8);
    for (const auto& tab : pageTabs)
        AddNavigationButton(sidebar, tab);
    // Takes the spare height of the column, which pushes the save state line to the bottom.
    RectOf(sidebar.AddChild("SidebarSpacer")).Request({.FlexibleHeight = 1});
    dirtyIndicator = &addCaption(Settings.Saved);
    // ShowSaveState writes through `dirtyIndicator`, so the pointer has to be set first.
    ShowSaveState(SaveState::Saved);
}

void SettingsMenuView::AddNavigationButton(SceneObject& sidebar, const Tab& tab) {
    auto& row = sidebar.AddChild(std::string(tab.PageId) + "Tab");
    row.Add<HorizontalLayout>(StackStyle{.ExpandHeight = true});
    // A strip 4 wide beside the button. It starts transparent, and PresentPage colours it for the
    // active tab.
    auto& indicator = CreateImage(row, "Indicator", Transparent);
    SetWidth(indicator.Object(), 4);
    auto& button = AddButton(row, tab.Title, tab.Chosen, TabHeight);
    SetFlexible(button.Object(), 1);
    LabelOf(button).SetAlign(Align::Left);
    LabelOf(button).GetRect().Stretch({.Left = 18, .Right = 12});

    // In the smallest frame the tabs give way, so that the line below them stays inside.
    const SizeRequest yielding{.Height = TabHeight, .MinHeight = TabHeight / 2};
    RectOf(row).Request(yielding);
    // AddButton asked for a minimum of 56, so the button has to ask again with 28 or it would hold
    // the row open.
    button.GetRect().Request(yielding);
    // The id is copied into a string because the tab passed in holds only a view of it.
    tabs.push_back({std::string(tab.PageId), &button, &indicator});
}

void SettingsMenuView::BuildHeader() {
    auto& header = CreateImage(*root, "Header", HeaderColor);
    header.GetRect().Span({0, 1}, {1, 1}, {BodyLeft, -Margin - HeaderHeight}, {-Margin, -Margin});
    AddOutline(header, HeaderOutline);
    // The two keys given here are placeholders until ShowHeader binds those of the page.
    pageTitle = &CreateText(header.Object(), Settings.Graphics, {.Size = 28, .Bold = true});
    // The header is 108 high and split in the middle, so each text has a half of 54 and, after the
    // 12 kept free at the outer edge, 42 to itself.
    pageTitle->GetRect().Span({0, 0.5f}, {1, 1}, {26, 0}, {-26, -12});
    pageDescription = &CreateText(header.Object(), Settings.GameDescription, {.Size = 14, .Color = TextSecondary});
    pageDescription->GetRect().Span({0, 0}, {1, 0.5f}, {26, 12}, {-26, 0});
}

void SettingsMenuView::BuildPageArea() {
    auto& area = CreateImage(*root, "SettingsScrollArea", PageAreaColor).Object();
    // The top inset is 18 + 108 + 16 = 142 and the bottom one 18 + 70 + 16 = 104, so the area fits
    // between header and footer with a gap of 16 on either side. Changing a height above moves it
    // along.
    RectOf(area).Stretch({.Left = BodyLeft,
                          .Top = Margin + HeaderHeight + SectionGap,
                          .Right = Margin,
                          .Bottom = Margin + FooterHeight + SectionGap});
    auto& viewport = CreateImage(area, "Viewport", Transparent).Object();
    // The wider right inset keeps the content clear of the scrollbar: the bar takes 16 at the
    // edge, which leaves 34 - 16 = 18 between them.
    RectOf(viewport).Stretch({.Left = 12, .Top = 12, .Right = 34, .Bottom = 12});
    auto& content =
        CreateVerticalContainer(viewport, "ScrollableContent", {.Left = 8, .Top = 8, .Right = 8, .Bottom = 18}, 12);
    auto& scrollbar = area.AddChild<Scrollbar>(
        "VerticalScrollbar", ScrollbarStyle{.TrackColor = ScrollbarColor, .HandleColor = AccentSoftColor});
    scrollbar.GetRect().Span({1, 0}, {1, 1}, {-16, 0});

    contentScroll = &area.Add<ScrollView>(ScrollStyle{.Sensitivity = 46, .DecelerationRate = 0.14f});
    // This object is also what PageParent returns, so pages are built straight into the scrolled
    // content.
    contentScroll->SetContent(RectOf(content));
    contentScroll->SetScrollbar(scrollbar, 6);
}

void SettingsMenuView::BuildFooter(const Actions& actions) {
    auto& footer = CreateImage(*root, "Footer", FooterColor).Object();
    RectOf(footer).Span({0, 0}, {1, 0}, {BodyLeft, Margin}, {-Margin, Margin + FooterHeight});
    footer.Add<HorizontalLayout>(
        StackStyle{.Padding = Insets::Sides(12, 10), .Spacing = 10, .Align = Align::Right, .ExpandHeight = true});
    // The flexible spacer takes the spare width and so keeps the three buttons at the right.
    SetFlexible(footer.AddChild("FooterSpacer"), 1);
    AddButton(footer, Common.Reset, actions.Reset, FooterButtonHeight).GetRect().Request({.Width = 140});
    AddButton(footer, Common.Back, actions.Back, FooterButtonHeight).GetRect().Request({.Width = 130});
    AddPrimaryButton(footer, Common.Apply, actions.Apply, FooterButtonHeight).GetRect().Request({.Width = 160});
}

SceneObject& SettingsMenuView::PageParent() const {
    return contentScroll->Content().Object();
}

void SettingsMenuView::ShowHeader(std::string_view titleKey, std::string_view descriptionKey) {
    shell::GameLocalizationUi::Bind(*pageTitle, titleKey);
    shell::GameLocalizationUi::Bind(*pageDescription, descriptionKey);
}

void SettingsMenuView::PresentPage(std::string_view pageId) {
    contentScroll->ScrollToTop();
    DisableNavigation(PageParent());
    // The loop repaints the other tabs too, which clears the mark of the page shown before. An id
    // without a tab leaves none marked.
    for (const auto& tab : tabs) {
        const bool active = tab.PageId == pageId;
        ImageOf(*tab.Button).SetColor(active ? AccentSoftColor : ButtonColor);
        tab.Indicator->SetColor(active ? AccentColor : Transparent);
    }
}

void SettingsMenuView::ShowSaveState(SaveState state) {
    // The enum value is the index: Saved is 0, Unsaved 1 and Failed 2. A new state needs its row
    // at the same place in the table, or the lookup reads past the end.
    const auto& look = SaveStates[static_cast<std::size_t>(state)];
    shell::GameLocalizationUi::Bind(*dirtyIndicator, look.Key);
    dirtyIndicator->SetColor(look.Color);
}

}  // namespace quarne::ui
