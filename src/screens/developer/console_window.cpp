/*
 * Draws the console window and reports the line the user sends. Each Draw settles the focus, lays
 * out and draws the widgets, and then looks for Enter or a click on Send. The focus flags carry a
 * wish from one frame to the next: showing the window or sending a line asks for the command line,
 * and the following Draw grants it.
 */
#include "screens/developer/console_window.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "screens/developer/console_output.hpp"
#include "screens/developer/developer_style.hpp"

#include <algorithm>
#include <utility>

namespace quarne::screens {
namespace {

using engine::Key;
using engine::Rect;

constexpr std::size_t MaxCommandLength = 512;

struct ConsoleLayout {
    Rect Window, Title, Output, Input, Send;
};

// With a safe area of 1920 by 1080 at the origin, the window is 980 by 440 at (470, 620), 20 above
// the bottom. The output takes 348 of the height, and the command line starts at 398, inside the
// footer. Its 952 units of width split into 860 for the input, a gap of 8 and 84 for Send.
ConsoleLayout LayOut(const Rect& safeArea) {
    using developer_style::Row;
    constexpr engine::Vec2 MaxSize{980, 440};
    constexpr float MaxShareOfHeight = 0.55f;
    constexpr float ScreenMargin = 20;
    constexpr float HeaderHeight = 40;
    constexpr float FooterHeight = 52;
    constexpr engine::Vec2 SendSize{84, 30};
    constexpr float SendGap = 8;

    const float width = std::min(safeArea.Size.x - 2 * ScreenMargin, MaxSize.x);
    const float height = std::min(safeArea.Size.y * MaxShareOfHeight, MaxSize.y);
    const Rect window{{safeArea.Center().x - width / 2, safeArea.Max().y - height - ScreenMargin}, {width, height}};
    const Rect line = Row(window, /*top=*/height - 42, SendSize.y);
    return {
        .Window = window,
        .Title = Row(window, /*top=*/8, /*height=*/26),
        .Output = Row(window, HeaderHeight, height - HeaderHeight - FooterHeight),
        .Input = {line.Position, {line.Size.x - SendSize.x - SendGap, line.Size.y}},
        .Send = {line.Max() - SendSize, SendSize},
    };
}

// Consumes the key so that one press is not acted on again elsewhere.
bool TakePress(engine::Input& input, Key key) {
    const bool pressed = input.WasPressed(key);
    if (pressed)
        input.Consume(key);
    return pressed;
}

}  // namespace

void ConsoleWindow::SetVisible(bool visible) {
    consoleVisible = visible;
    focusConsoleNextGui = visible;
    focusConsoleSend = false;
    if (!visible)
        command.clear();
}

std::optional<std::string> ConsoleWindow::Draw(engine::Engine& engine, ConsoleOutput& output) {
    if (!consoleVisible)
        return std::nullopt;
    // Runs before the widgets are drawn, so Tab is taken before the text field is reached.
    MoveFocus(engine);

    auto& overlay = engine.Service<engine::Overlay>();
    const auto layout = LayOut(overlay.SafeArea());
    bool clicked = false;
    overlay.Window("ZeltoDevConsole", layout.Window, {}, [&] {
        overlay.Label(layout.Title, "DEVELOPER CONSOLE  [Esc: close]", developer_style::Title);
        overlay.ScrollingText("ZeltoDevConsoleOutput", layout.Output, output.Text(), output.Scroll,
                              developer_style::Body);
        overlay.TextField(InputName, layout.Input, command, MaxCommandLength);
        clicked = overlay.Button(SendName, layout.Send, "Send");
    });

    auto& input = engine.Service<engine::Input>();
    // Enter sends whichever of the two controls has the focus. An empty command is returned as an
    // empty string, not as nothing.
    const bool entered = TakePress(input, Key::Enter) || TakePress(input, Key::NumpadEnter);
    if (!entered && !clicked)
        return std::nullopt;
    focusConsoleNextGui = true;
    return std::exchange(command, {});
}

void ConsoleWindow::MoveFocus(engine::Engine& engine) {
    const bool tabbed = TakePress(engine.Service<engine::Input>(), Key::Tab);
    if (!tabbed && !focusConsoleNextGui)
        return;
    // A pending request for the command line wins over Tab. Otherwise Tab alternates between the
    // command line and Send.
    focusConsoleSend = !focusConsoleSend && !focusConsoleNextGui;
    focusConsoleNextGui = false;
    engine.Service<engine::Overlay>().SetFocus(focusConsoleSend ? SendName : InputName);
}

}  // namespace quarne::screens
