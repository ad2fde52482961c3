/*
 * Puts numbered fingers on the touch controls of a phone and reads what reaches the shared input
 * buffer, along with the opacity of the widget group. The fixture owns the engine, and the
 * controls are created only when a test asks for them, so that settings, screen area or an open
 * layer can be in place first. Most checks come down to which finger owns which control, and when
 * it has to let go.
 */
#include "screens/touch/mobile_gameplay_controls.hpp"

#include "engine/canvas/widget_group.hpp"
#include "player/input/android_mobile_input.hpp"
#include "screens/screen_checks.hpp"
#include "shell/settings/game_settings_store.hpp"
#include "ui/router/ui_screen_router.hpp"

#include <gtest/gtest.h>

namespace quarne::screens {
namespace {

using engine::Vec2;
using enum engine::TouchPhase;

constexpr Vec2 JoystickCentre{250, 230};
constexpr Vec2 LookPoint{1200, 700};

/// On a screen of the reference size, where a canvas unit is a pixel.
struct TouchControls : testing::Test {
    TouchControls() { engine.Service<engine::Screen>().Size = {1920, 1080}; }

    void Show() {
        controls = MobileGameplayControls::Create(engine);
        engine.StepFrames(2);
    }
    // The visibility callback does nothing, because the controls react to the router having an
    // open layer and not to what it shows. The caller keeps the handle to close the layer again.
    ui::UiLayerHandle OpenLayer() {
        auto& router = ui::UiScreenRouter::Instance(engine);
        auto layer = router.Register(router, {.Id = "window", .SetVisible = [](bool) {}});
        layer.Open();
        return layer;
    }
    void ChangeSettings(float joystickSize, float opacity) {
        auto& store = engine.Service<shell::GameSettingsStore>();
        // A copy of all the settings is changed and saved whole, so the ones not named here keep
        // their values.
        auto settings = store.Current();
        settings.Controls.Mobile.JoystickSize = joystickSize;
        settings.Controls.Mobile.ControlsOpacity = opacity;
        store.Save(settings);
    }
    float Alpha() const { return controls->Object().Get<engine::WidgetGroup>()->Alpha(); }

    tests::TestEngine engine{{.Device = engine::DeviceKind::Phone}};
    tests::UiDriver driver{engine};
    // Members are initialized in the order they are declared, so this reference must stay below
    // the engine that provides the service.
    player::AndroidMobileInput& buffer = engine.Service<player::AndroidMobileInput>();
    engine::Handle<MobileGameplayControls> controls;
};

}  // namespace

TEST_F(TouchControls, ThreeFingersMoveLookAndSprintAtOnce) {
    Show();
    const auto sprint = driver.PointOn("Sprint");
    driver.Touch(0, Began, JoystickCentre);
    driver.Touch(1, Began, LookPoint);
    driver.Touch(2, Began, sprint);
    // The drag is 204 units long, more than the stick's reach, so only its direction counts: 40 /
    // 204 = 0.196 and 200 / 204 = 0.981.
    driver.Touch(0, Moved, JoystickCentre + Vec2(40, 200));
    driver.Touch(1, Moved, LookPoint + Vec2(3, -1));

    EXPECT_NEAR(buffer.Move.x, 0.196f, 1e-3f);
    EXPECT_NEAR(buffer.Move.y, 0.981f, 1e-3f);
    EXPECT_EQ(buffer.ConsumeLook(), Vec2(3, -1));
    EXPECT_TRUE(buffer.Sprint);

    // A finger that began on the look area stays a looking finger. Crossing the button neither
    // presses it nor, on leaving, releases it for the finger that holds it.
    driver.Touch(1, Moved, sprint);
    driver.Touch(1, Moved, LookPoint);
    EXPECT_TRUE(buffer.Sprint) << "The looking finger swept across the button.";
    // The finger that pressed the button does release it by sliding off, without being lifted.
    driver.Touch(2, Moved, LookPoint);
    EXPECT_FALSE(buffer.Sprint);

    driver.Touch(3, Began, driver.PointOn("Jump"));
    EXPECT_TRUE(buffer.ConsumeJump());
    // A cancelled touch has to centre the stick just as a lifted one does, or the player would go
    // on walking.
    driver.Touch(0, Cancelled, JoystickCentre);
    EXPECT_EQ(buffer.Move, Vec2(0));
}

TEST_F(TouchControls, ASecondFingerCannotTakeAControlOver) {
    Show();
    driver.Touch(0, Began, JoystickCentre + Vec2(1, 0));
    driver.Touch(1, Began, JoystickCentre + Vec2(0, 50));
    driver.Touch(1, Ended, JoystickCentre + Vec2(0, 50));
    // One unit off centre gives 1 / 79.8 = 0.0125, so full deflection is 79.8 units away and even
    // the smallest push counts. The second finger has neither moved the stick nor centred it by
    // lifting.
    EXPECT_NEAR(buffer.Move.x, 1 / 79.8f, 1e-4f);

    driver.Touch(2, Began, LookPoint);
    driver.Touch(3, Began, LookPoint);
    // If the later finger were followed, the look would be (50, 50).
    driver.Touch(3, Moved, LookPoint + Vec2(50));
    EXPECT_EQ(buffer.ConsumeLook(), Vec2(0));
}

TEST_F(TouchControls, AnOpenLayerHidesThemAndLetsGoOfHeldFingers) {
    Show();
    driver.Touch(0, Began, JoystickCentre + Vec2(0, 50));
    const auto layer = OpenLayer();
    engine.StepFrame();
    // This finger was down before the layer opened. Its next move must not bring the stick back to
    // life.
    driver.Touch(0, Moved, JoystickCentre + Vec2(0, 70));
    driver.Touch(1, Began, {1795, 255});
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(buffer.Active);
    EXPECT_EQ(buffer.Move, Vec2(0));
    EXPECT_FALSE(buffer.ConsumeJump());

    // Saved while the controls are hidden, so the alpha after closing must come from the new
    // settings and not from a value remembered at hiding.
    ChangeSettings(1, 0.5f);
    layer.Close();
    engine.StepFrame();
    EXPECT_EQ(Alpha(), 0.5f);
    EXPECT_TRUE(buffer.Active);
}

TEST_F(TouchControls, TheyStartHiddenUnderALayerThatIsAlreadyOpen) {
    const auto layer = OpenLayer();
    Show();
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(TouchControls, TheyStayUsableWhateverTheSettingsAndTheNotch) {
    ChangeSettings(1.6f, 0);
    engine.Service<engine::Screen>().Unobscured = engine::Rect{{100, 0}, {1820, 1080}};
    Show();
    const auto joystick = engine::RectOf(driver.Find("MoveJoystick")).ScreenBounds();
    EXPECT_NEAR(joystick.Position.x, 245, 0.01f);
    EXPECT_NEAR(joystick.Size.x, 315, 0.01f);
    // An opacity of 0 ends at 0.25, so no setting can make the controls vanish.
    EXPECT_EQ(Alpha(), 0.25f);
}

TEST_F(TouchControls, ThereIsOneSetOnAPhoneAndReleasingItStopsThePlayer) {
    Show();
    EXPECT_TRUE(MobileGameplayControls::Create(engine) == controls);
    driver.Touch(0, Began, JoystickCentre + Vec2(0, 50));
    controls->Release();
    // The finger is still down after the release, and its moves must no longer reach the buffer.
    driver.Touch(0, Moved, JoystickCentre + Vec2(0, 70));
    EXPECT_EQ(buffer.Move, Vec2(0));
    EXPECT_FALSE(buffer.Active);

    // An engine with default options is no phone, and there the result is an empty handle.
    tests::TestEngine desktop;
    EXPECT_FALSE(MobileGameplayControls::Create(desktop));
}

TEST_F(TouchControls, TheLabelsFitTheirButtons) {
    // The device has to match the fixture's engine, while the size replaces the one set by the
    // fixture.
    const tests::ScreenSetup phone{engine::DeviceKind::Phone, {1600, 720}, "ru"};
    phone.ApplyTo(engine);
    Show();
    phone.ExpectAllTextFits(engine, "touch-controls");
}

}  // namespace quarne::screens
