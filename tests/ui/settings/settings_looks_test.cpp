/*
 * Walks through the settings window on several devices, screen sizes and languages and checks that
 * no text has layout problems. Every view is checked at the top and again after scrolling to the
 * end, except the open dropdown list, which is checked once. The same walk can save a picture of
 * each view, so the pictures and the checks cover the same states.
 */
#include "base/format.hpp"
#include "engine/assets/assets.hpp"
#include "engine/input/player_input.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/screen.hpp"
#include "settings_scene.hpp"
#include "support/screenshots.hpp"

#include <cstdlib>

namespace quarne::ui {
namespace {

using namespace engine;

struct Client {
    DeviceKind Device;
    Int2 Size;
    const char* Language;
};

// The name serves both the picture files and the test names. GoogleTest accepts only letters,
// digits and underscores there, hence the underscores between the parts, and two clients must not
// get the same name.
std::string NameOf(const Client& client) {
    return base::Format("{0}_{1}x{2}_{3}", client.Device, client.Size.x, client.Size.y, client.Language);
}

class SettingsLooks : public testing::TestWithParam<Client> {};

TEST_P(SettingsLooks, NoTextIsCutOnAnyPage) {
    tests::SettingsScene scene({.Device = GetParam().Device});
    auto& game = scene.Game;
    // Setting the variable is enough, even to an empty value. Without it the text is still
    // checked, only no pictures are saved.
    const bool takesPictures = std::getenv("QUARNE_SCREENSHOTS") != nullptr;
    game.Service<Screen>().Size = GetParam().Size;
    scene.Texts().SetLanguage(GetParam().Language);
    scene.View.SetEnabled(false);
    if (takesPictures)
        tests::EnableGraphics(game, GetParam().Size);
    const auto check = [&](const std::string& view) {
        // An EXPECT lets the walk go on after a problem, so one run reports every bad view by
        // name.
        EXPECT_THAT(scene.Ui.TextProblems(), testing::IsEmpty()) << view;
        if (takesPictures)
            tests::SaveScreenshot(tests::CaptureFrame(game), "settings_" + NameOf(GetParam()) + "_" + view);
    };
    const auto checkTopAndEnd = [&](const std::string& view, const char* scrollArea) {
        check(view);
        scene.Ui.Scroll(scrollArea, -100);
        check(view + "_end");
    };

    // Five pages give ten checks. The desktop's controls screen adds four and the open list one,
    // so a desktop client has 15 views and a phone 11.
    for (const std::string page : {"graphics", "audio", "gameplay", "language", "controls"}) {
        scene.Open(page);
        checkTopAndEnd(page, "SettingsScrollArea");
    }
    if (!game.IsPhone()) {
        // Without a player the gamepad rows show only a dash, and the real button names would go
        // unchecked.
        game.Create("Player").Add<PlayerInput>(game.Service<Assets>().Require<InputActionSet>("Quarne/Input/Player"));
        scene.Ui.Click("settings.controls.all_controlsButton");
        checkTopAndEnd("keyboard", "ControlsViewport");
        scene.Ui.Click("settings.desktop_controls.gamepadButton");
        checkTopAndEnd("gamepad", "ControlsViewport");
        // The controls screen has to close before the tabs of the window can be clicked again.
        scene.Ui.Press(Key::Escape);
    }
    scene.Open("graphics");
    scene.Ui.Click("settings.graphics.qualityDropdown");
    check("list");
}

INSTANTIATE_TEST_SUITE_P(
    , SettingsLooks,
    testing::Values(Client{DeviceKind::Desktop, {1280, 720}, "ru"}, Client{DeviceKind::Desktop, {1280, 720}, "en"},
                    Client{DeviceKind::Desktop, {1920, 1080}, "ru"}, Client{DeviceKind::Desktop, {1920, 1080}, "en"},
                    Client{DeviceKind::Desktop, {1280, 1024}, "ru"}, Client{DeviceKind::Phone, {1280, 720}, "ru"},
                    Client{DeviceKind::Phone, {2400, 1080}, "en"}, Client{DeviceKind::Phone, {1024, 768}, "ru"}),
    [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace quarne::ui
