#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarne::engine {
class Engine;
}

namespace quarne::screens {

class ConsoleOutput;

/// The console's window at the bottom of the screen: the output, the command line and the Send button.
class ConsoleWindow {
public:
    static constexpr std::string_view InputName = "ZeltoDevConsoleInput";
    static constexpr std::string_view SendName = "ZeltoDevConsoleSend";

    bool IsVisible() const { return consoleVisible; }
    /// Showing it focuses the command line; hiding it drops what was typed.
    void SetVisible(bool visible);

    /// For the overlay pass. Gives the line that was sent in this frame, if any.
    std::optional<std::string> Draw(engine::Engine& engine, ConsoleOutput& output);

private:
    void MoveFocus(engine::Engine& engine);

    std::string command;
    bool consoleVisible = false;
    bool focusConsoleNextGui = false;
    bool focusConsoleSend = false;
};

}  // namespace quarne::screens
