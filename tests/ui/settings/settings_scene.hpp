/*
 * Builds a running game with a camera and the real settings window, and gives tests short calls
 * for using it as a player would. The calls click, drag and read through Ui, so they pass through
 * the same controls and handlers as real input. Stored shows what the settings store holds, which
 * can differ from what the window shows until Apply.
 */
#pragma once

#include "engine/render/camera.hpp"
#include "shell/localization/game_localization.hpp"
#include "support/ui_driver.hpp"
#include "ui/menu/runtime_menu_kit.hpp"
#include "ui/settings/game_settings_applier.hpp"
#include "ui/settings/settings_menu_controller.hpp"

#include <gmock/gmock.h>

namespace quarne::tests {

/// A started client with a main camera and an open settings window.
struct SettingsScene {
    explicit SettingsScene(engine::EngineOptions options = {}) : Game(std::move(options)) {
        // The camera needs its tag before the applier starts, and the applier has to exist before
        // the window is shown and can change settings.
        View.Object().SetTag(std::string(engine::MainCameraTag));
        ui::GameSettingsApplier::EnsureCreated(Game, nullptr);
        Window.Show();
        Game.StepFrame();
    }
    // Any error left in the log fails the test, so a test that causes one on purpose must clear
    // the log before it ends.
    ~SettingsScene() { EXPECT_THAT(Game.Log.Errors(), testing::IsEmpty()); }

    const shell::GameSettingsData& Stored() { return Game.Service<shell::GameSettingsStore>().Current(); }
    shell::GameLocalization& Texts() { return Game.Service<shell::GameLocalization>(); }
    bool Says(std::string_view key) { return Ui.Shows(Texts().Get(key)); }

    // Controls are named after their localization keys, so the path is the same in every language:
    // "audio" gives "audioTab/settings.audio.titleButton".
    void Open(const std::string& pageId) { Ui.Click(pageId + "Tab/settings." + pageId + ".titleButton"); }
    void Apply() { Ui.Click("Footer/common.applyButton"); }
    void Reset() { Ui.Click("Footer/common.resetButton"); }
    void Back() { Ui.Click("Footer/common.backButton"); }
    /// Drags the slider past its right or its left end.
    void Slide(const std::string& label, bool toMaximum) {
        const auto middle = Ui.PointOn(label + "Slider");
        // The drag starts in the middle, so 200 units pass the end of any slider up to 400 wide,
        // and the value stops at its limit.
        Ui.DragBetween(middle, middle + engine::Vec2(toMaximum ? 200 : -200, 0));
    }
    std::string Badge(const std::string& label) { return Ui.TextOf(label + "ValueBadge"); }

    // Members are built in this order and destroyed in reverse: Game comes first because the
    // others depend on it, and the canvas has to be on Host before Window is built.
    TestEngine Game;
    UiDriver Ui{Game};
    engine::Camera& View = Game.Create("Camera").Add<engine::Camera>();
    int CloseRequests = 0;
    engine::SceneObject& Host = Game.Create("Host");
    engine::Canvas& HostCanvas = ui::RuntimeMenuKit::CreateCanvas(Host);
    // The callback holds this scene's address, so a scene must stay where it was built.
    ui::SettingsMenuController Window{Host, [this] { ++CloseRequests; }};
};

}  // namespace quarne::tests
