/*
 * Checks how overlay windows share the pointer and the keyboard with the canvas beneath them. A
 * sample console supplies a window with an output area, a command field and a button, and its
 * public fields show what the window did. Focus and scrolling asked for by code are given a few
 * frames to take effect before the tests go on.
 */
#include "engine/canvas/canvas_fixture.hpp"
#include "engine/canvas/overlay/overlay.hpp"
#include "engine/canvas/widget_gallery.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/text_field.hpp"

namespace quarne::engine {
namespace {

class CanvasOverlay : public CanvasFixture {
protected:
    // The window has to be shown before a control can be found or clicked.
    CanvasOverlay() { engine.StepFrames(2); }

    tests::SampleConsole& console = root.Add<tests::SampleConsole>();
    Overlay& overlay = engine.Service<Overlay>();
};

TEST_F(CanvasOverlay, WindowsKeepThePointerFromTheCanvas) {
    int clicks = 0;
    AddWidget<Button>("Everywhere", {{0, 0}, {1280, 720}}, [&] { ++clicks; });
    console.Command = "net";
    ui.ClickOverlay("Send");
    EXPECT_EQ(console.Sent, "net");
    EXPECT_EQ(clicks, 0);

    // This point is outside the window, so the first click reaches the canvas. The second, at the
    // same place, is held back by the modal window, and the count stays at 1.
    ui.ClickAt({5, 715});
    console.Modal = true;
    engine.StepFrame();
    ui.ClickAt({5, 715});
    EXPECT_EQ(clicks, 1);

    console.SetEnabled(false);
    engine.StepFrame();
    ui.Click("Everywhere");
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasOverlay, AFocusedFieldTakesTheKeysAndFollowsItsOwner) {
    // Selected before the overlay takes the focus, to show that typed keys no longer reach it.
    auto& below = AddWidget<TextField>("Below", {{0, 680}, {200, 40}});
    below.Select();
    overlay.SetFocus("Command");
    engine.StepFrames(3);
    ui.Type("где я??");
    ui.Press(Key::Backspace);
    ui.Press(Key::Backspace);
    EXPECT_EQ(console.Command, "где я");
    EXPECT_EQ(below.GetText(), "");
    EXPECT_TRUE(engine.Service<Input>().IsEnteringText());

    console.Command.clear();
    ui.Type("a");
    // The limit cuts the input and does not reject it: the a and the first MaxCommandLength - 1 of
    // the 100 letters stay.
    ui.Type(std::string(100, 'b'));
    EXPECT_EQ(console.Command, "a" + std::string(tests::SampleConsole::MaxCommandLength - 1, 'b'));

    overlay.SetFocus("Send");
    engine.StepFrames(2);
    // Space presses the focused button, so nothing needs to be clicked.
    ui.Press(Key::Space);
    EXPECT_THAT(console.Sent, testing::StartsWith("ab"));

    overlay.SetFocus("Command");
    engine.StepFrames(3);
    ui.Type("again");
    EXPECT_EQ(console.Command, "again");
}

TEST_F(CanvasOverlay, ScrollingObeysTheOwnerAndThenTheWheel) {
    console.Output = std::string(100, '\n');
    // Far beyond the end. The overlay writes the nearest possible value back into the field, which
    // the test then reads as the bottom.
    console.Scroll = 1e9f;
    engine.StepFrames(3);
    const float bottom = console.Scroll;
    EXPECT_NEAR(bottom, 1700, 200);

    // The wheel acts on what lies under the pointer, so the mouse has to be over the output first.
    ui.MoveMouse(overlay.FindControl("Output")->Center());
    tests::Send(engine, {ScrollEvent{{0, 1}}});
    engine.StepFrames(2);
    EXPECT_LT(console.Scroll, bottom - 10);
}

TEST_F(CanvasOverlay, ControlsOutsideAWindowAreAnError) {
    EXPECT_THROW(overlay.Label({}, "Lost"), base::InvalidOperation);
}

}  // namespace
}  // namespace quarne::engine
