/*
 * Checks how menus adapt to the screen and the language. The tests change the Screen or
 * localization service and then read the widget, stepping frames first where the layout catches up
 * with the screen on an update.
 */
#include "engine/canvas/widgets/text_field.hpp"
#include "shell/localization/game_localization.hpp"
#include "ui/menu/runtime_menu_kit.hpp"
#include "ui/menu/runtime_responsive_panel.hpp"
#include "ui/platform/ui_platform_profile.hpp"
#include "ui/platform/ui_safe_area.hpp"
#include "ui/widget_stage.hpp"

namespace quarne::ui {

using engine::Vec2;
using MenuKit = tests::WidgetStage;

TEST(PlatformProfile, APhoneScalesItsCanvasByHeightAndItsHudByTheShorterSide) {
    tests::TestEngine phone({.Device = engine::DeviceKind::Phone});
    auto& screen = phone.Service<engine::Screen>();
    screen.Size = {2400, 1080};
    // The canvas scale is the height over 720 units, here 1080 / 720 = 1.5, whatever the width.
    EXPECT_FLOAT_EQ(RuntimeMenuKit::CreateCanvas(phone.Create()).Scale(), 1.5f);

    // The shorter side is divided by 1080 and kept between 0.72 and 1: 700 / 1080 = 0.648 rises to
    // 0.72, 778 / 1080 gives 0.72037, and 2160 / 1080 = 2 drops to 1.
    const std::pair<engine::Int2, float> cases[] = {
        {{1600, 700}, 0.72f}, {{778, 1600}, 0.72037f}, {{1600, 900}, 0.83333f}, {{3840, 2160}, 1}};
    for (const auto& [size, scale] : cases) {
        screen.Size = size;
        EXPECT_NEAR(UiPlatformProfile::MobileHudScale(phone), scale, 1e-5);
    }
}

TEST_F(MenuKit, TheSafeAreaFitsAtOnceAndFollowsTheScreen) {
    auto& screen = Engine.Service<engine::Screen>();
    screen = {.Size = {2400, 1080}, .Unobscured = engine::Rect{{88, 0}, {2212, 1080}}};
    // No frame runs while the root is inactive, so Create itself must set the anchors: 88 / 2400 =
    // 0.036667 and (88 + 2212) / 2400 = 0.958333.
    Root.SetActive(false);
    const auto& area = UiSafeArea::Create(Root);
    EXPECT_NEAR(area.AnchorMin().x, 0.036667, 1e-5);
    EXPECT_NEAR(area.AnchorMax().x, 0.958333, 1e-5);

    Root.SetActive(true);
    screen.Unobscured.reset();
    Engine.StepFrame();
    EXPECT_EQ(area.AnchorMin(), Vec2(0));
    EXPECT_EQ(area.AnchorMax(), Vec2(1));
}

TEST_F(MenuKit, APanelShrinksWithTheScreenDownToItsMinimumAndGrowsBack) {
    auto& panel = UiSafeArea::Create(Root).Object().AddChild<RuntimeResponsivePanel>("Panel");
    panel.Configure({1180, 660}, {760, 560}, 24);
    // A margin of 24 on both sides leaves 900 - 48 = 852 of the width, while 600 - 48 = 552 is
    // raised to the minimum of 560.
    const std::pair<engine::Int2, Vec2> cases[] = {
        {{1280, 720}, {1180, 660}}, {{900, 600}, {852, 560}}, {{1920, 1080}, {1180, 660}}};
    for (const auto& [screen, size] : cases) {
        Engine.Service<engine::Screen>().Size = screen;
        Engine.StepFrames(2);
        EXPECT_EQ(panel.GetRect().Size(), size);
    }
}

TEST_F(MenuKit, ANewLanguageTranslatesCaptionsButNotWhatWasTyped) {
    auto& localization = Engine.Service<shell::GameLocalization>();
    localization.SetLanguage("ru");
    auto& panel = RuntimeMenuKit::CreateModalRoot(Root, "Panel", {600, 420}).Object();
    RuntimeMenuKit::AddVerticalLayout(panel, 10);
    RuntimeMenuKit::CreateButton("Back", panel, "common.back", Note("back"));
    const auto& name = RuntimeMenuKit::CreateInput("Name", panel, "common.create");
    // The typed text is Russian for "back", so translating by text instead of by key would change
    // it along with the button.
    Driver.Fill("Name", "Назад");

    localization.SetLanguage("en");
    EXPECT_EQ(Driver.TextOf("Back"), "Back");
    EXPECT_EQ(name.ShownText().GetText(), "Назад");
    EXPECT_EQ(name.Placeholder().GetText(), "Create");
    Driver.Click("Back");
    EXPECT_THAT(Diary, testing::ElementsAre("back"));
}

}  // namespace quarne::ui
