#include "ui/router/ui_screen_router.hpp"

#include "engine/input/input.hpp"
#include "player/input/chat_input_capture.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::ui {
namespace {

struct Screen : engine::Component {};

struct RouterTest : testing::Test {
    RouterTest() { router.SetGameplayCursorState(engine::LockedCursor); }

    UiLayerHandle Register(std::string_view id, UiLayerOptions options) {
        return router.Register(screen, {id, options, [this, id](bool visible) {
                                            diary += std::string(visible ? "+" : "-").append(id).append(" ");
                                        }});
    }
    bool IsCursorLocked() { return engine.Service<engine::Input>().IsCursorLocked(); }
    bool IsCaptured() { return engine.Service<player::ChatInputCapture>().IsUiCaptured(); }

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
    first.Open();
    router.CloseAll();
    EXPECT_EQ(diary, "+first +second -first -second ");
}

TEST_F(RouterTest, AReplacedLayersHandleLeavesItsSuccessorAlone) {
    auto handle = Register("bag", UiLayerOptions::Window);
    handle.Open();
    handle = Register("bag", UiLayerOptions::Window);
    EXPECT_EQ(diary, "+bag -bag ");
    EXPECT_TRUE(router.IsRegistered("bag"));

    handle.Dispose();
    router.Open("bag");
    EXPECT_THAT(engine.Log.Warnings(), testing::ElementsAre("UI layer 'bag' is not registered."));
}

TEST_F(RouterTest, ALayerThatFailsToShowStaysClosed) {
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
    EXPECT_EQ(diary, "+pause ");
    EXPECT_EQ(engine.Time().Scale, 1);
}

}  // namespace quarne::ui
