/*
 * Exercises the router that keeps a stack of UI layers and derives from it the time scale, the
 * input capture, the cursor lock and the selected control. Layers are registered with callbacks
 * that write to a shared diary, so one string shows which were shown or hidden and in what order.
 * Handles open and dispose of layers, while the router itself handles going back, closing and
 * replacing.
 */
#include "ui/router/ui_screen_router.hpp"

#include "engine/canvas/events/focus.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/input/input.hpp"
#include "player/input/chat_input_capture.hpp"
#include "support/ui_driver.hpp"
#include "ui/menu/runtime_menu_kit.hpp"

#include <gmock/gmock.h>

namespace quarne::ui {
namespace {

// Owns the registered layers; when it is destroyed with its scene, they go too.
struct Screen : engine::Component {};

struct RouterTest : testing::Test {
    // The router restores this cursor state once no layer is left, which is why the first test can
    // expect a locked cursor at the end.
    RouterTest() { router.SetGameplayCursorState(engine::LockedCursor); }

    // Writes "+id " when the layer is shown and "-id " when it is hidden. The callback keeps only
    // a view of the id, so the id must outlive the registration, as a literal does.
    UiLayerHandle Register(std::string_view id, UiLayerOptions options) {
        return router.Register(screen, {id, options, [this, id](bool visible) {
                                            diary += std::string(visible ? "+" : "-").append(id).append(" ");
                                        }});
    }
    bool IsCursorLocked() { return engine.Service<engine::Input>().IsCursorLocked(); }
    bool IsCaptured() { return engine.Service<player::ChatInputCapture>().IsUiCaptured(); }

    // Must stay ahead of the router and the screen, whose initialisers use it.
    tests::TestEngine engine;
    UiScreenRouter& router = UiScreenRouter::Instance(engine);
    Screen& screen = engine.Create().Add<Screen>();
    std::string diary;
};

}  // namespace

TEST_F(RouterTest, BackClosesLayersFromTheTopAndGivesTheGameBack) {
    const auto bag = Register("bag", UiLayerOptions::Window);
    const auto pause = Register("pause", UiLayerOptions::FullscreenMenu);
    const auto dialog = Register("dialog", UiLayerOptions::ModalDialog);
    bag.Open();
    EXPECT_EQ(engine.Time().Scale, 1);
    // The fullscreen menu closes the window under it, and the window does not return later. The
    // dialog stacks on the menu instead, so two steps back empty the stack and the third reports
    // false.
    pause.Open();
    dialog.Open();
    EXPECT_EQ(engine.Time().Scale, 0);
    EXPECT_TRUE(IsCaptured());
    EXPECT_FALSE(IsCursorLocked());

    EXPECT_TRUE(router.TryBack());
    EXPECT_TRUE(router.TryBack());
    EXPECT_FALSE(router.TryBack());
    EXPECT_EQ(diary, "+bag -bag +pause +dialog -dialog -pause ");
    EXPECT_EQ(engine.Time().Scale, 1);
    EXPECT_FALSE(IsCaptured());
    EXPECT_TRUE(IsCursorLocked());
}

TEST_F(RouterTest, OpeningAgainOnlyRaisesALayer) {
    const auto first = Register("first", UiLayerOptions::Window);
    const auto second = Register("second", UiLayerOptions::Window);
    first.Open();
    second.Open();
    const auto watch = router.StackChanged.Subscribe([&] { diary += "changed "; });
    // Raising neither shows the layer again nor signals StackChanged. It does change the order, so
    // CloseAll, which works from the top, hides "first" before "second".
    first.Open();
    EXPECT_EQ(router.TopLayerId(), "first");
    router.CloseAll();
    EXPECT_EQ(diary, "+first +second -first changed -second changed ");
}

TEST_F(RouterTest, AReplacedLayersHandleLeavesItsSuccessorAlone) {
    auto handle = Register("bag", UiLayerOptions::Window);
    handle.Open();
    // The new registration hides the old layer first, and only then does the assignment release
    // the old handle. That release must not remove the new layer of the same id.
    handle = Register("bag", UiLayerOptions::Window);
    EXPECT_EQ(diary, "+bag -bag ");
    EXPECT_TRUE(router.IsRegistered("bag"));

    handle.Dispose();
    router.Open("bag");
    EXPECT_THAT(engine.Log.Warnings(), testing::ElementsAre("UI layer 'bag' is not registered."));
}

TEST_F(RouterTest, TabCyclesOverUsableControlsAndClosingGivesTheSelectionBack) {
    auto& menu = engine.Create();
    RuntimeMenuKit::CreateCanvas(menu);
    for (const std::string name : {"First", "Locked", "Middle", "Last"})
        RuntimeMenuKit::CreateButton(name, menu, name, {}).SetInteractable(name != "Locked");
    const auto& focus = engine.Service<engine::Focus>();
    tests::UiDriver driver(engine);

    // Shift+Tab starts at the last control, Tab wraps from there to the first, and the next Tab
    // skips "Locked".
    const std::pair<bool, const char*> presses[] = {{true, "Last"}, {false, "First"}, {false, "Middle"}};
    for (const auto& [backwards, reached] : presses) {
        driver.Press(engine::Key::Tab, {.Shift = backwards});
        EXPECT_EQ(focus.Selected(), menu.FindChild(reached)) << reached;
    }

    const auto dialog = router.Register(screen, {.Id = "dialog",
                                                 .Options = UiLayerOptions::ModalDialog,
                                                 .SetVisible = [](bool) {},
                                                 .DefaultSelection = menu.FindChild("Last")});
    dialog.Open();
    EXPECT_EQ(focus.Selected(), menu.FindChild("Last"));
    // "Middle" was selected when the dialog opened, so closing it brings that back.
    driver.Press(engine::Key::Escape);
    EXPECT_EQ(focus.Selected(), menu.FindChild("Middle"));
}

TEST_F(RouterTest, ALayerThatFailsToShowStaysClosed) {
    // The exception is caught and logged with the layer's id, and the failed layer captures no
    // input.
    const auto layer = router.Register(screen, {"bag", UiLayerOptions::Window, [](bool) { throw base::Error("No."); }});
    layer.Open();
    EXPECT_FALSE(layer.IsOpen());
    EXPECT_FALSE(IsCaptured());
    EXPECT_THAT(engine.Log.Errors(), testing::ElementsAre("Failed to change UI layer 'bag'.\nNo."));
}

TEST_F(RouterTest, ASceneLoadDropsTheLayersOfDestroyedScreensWithoutCallingThem) {
    const auto pause = Register("pause", UiLayerOptions::FullscreenMenu);
    pause.Open();
    engine.GetScene().Load("GameScene");
    engine.StepFrame();
    EXPECT_FALSE(pause.IsRegistered());
    // There is no "-pause " because the callback belongs to a screen that is gone, yet the time
    // scale is still restored.
    EXPECT_EQ(diary, "+pause ");
    EXPECT_EQ(engine.Time().Scale, 1);
}

}  // namespace quarne::ui
