#pragma once

#include "journey/sandbox_program.hpp"
#include "journey/virtual_desktop.hpp"

namespace quarne::tests {

/// A real client on a desktop of its own, worked by real keys and clicks. Each gesture returns when the client has
/// drawn its effect, so none is lost or overtaken however slow the frames are. A wait in vain raises, with the log.
class ClientProgram {
public:
    using Condition = std::function<bool()>;

    explicit ClientProgram(const SandboxProgram& server) : configuration(server.ClientConfiguration()) {}

    /// Every launch uses the same data folder.
    void Launch(std::string_view program = "quarne");
    /// Expects the program to end with status 0, and no error or sanitizer report in its output.
    void ExpectCleanExit();

    void Press(std::string key) { Do({"key", std::move(key)}); }
    void Type(std::string text) { Do({"type", std::move(text)}); }
    /// Types into the focused field, and presses Enter.
    void Submit(std::string text);
    void Click(engine::Vec2 place);
    /// Leaves the button down.
    void Pull(engine::Vec2 from, engine::Vec2 to);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Any other xdotool command.
    void Do(std::vector<std::string> words);

    void Await(std::string_view what, const Condition& condition);
    /// Whether the log has the piece, after the last one that was found.
    bool TakeLog(std::string_view piece);
    void AwaitLog(std::string_view piece);
    /// Until the screen flow has reached that state and shows it.
    void AwaitScreen(std::string_view state);
    /// For gestures whose effect depends on more than the client's frames.
    void Repeat(std::string_view what, const std::function<void()>& gesture, const Condition& done);

    std::string Output() const { return process->Output(); }
    base::Path DataFolder() const { return folder / "data"; }

    VirtualDesktop Desktop;
    /// By default none, so that the developer's own keyring is left alone.
    std::string SessionBus = "disabled:";
    /// Called throughout every wait.
    std::function<void()> Meanwhile;

private:
    void AwaitFrames();
    [[noreturn]] void GiveUp(std::string_view what);

    TemporaryFolder folder;
    base::Path configuration;
    std::optional<ChildProcess> process;
    std::size_t logTaken = 0;
};

}  // namespace quarne::tests
