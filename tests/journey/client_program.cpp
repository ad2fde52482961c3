/*
 * Starts a client program on a virtual desktop, sends it input and waits for what follows. Nearly
 * all waiting goes through Await, which polls a condition, calls Meanwhile in between, and raises
 * with the log when the time runs out or the program ends. Gestures finish by waiting for frames,
 * so the next one meets a client that has dealt with the last. Launch must come first, since the
 * waits ask the running process.
 */
#include "journey/client_program.hpp"

#include "base/text.hpp"
#include "support/screenshots.hpp"

#include <gmock/gmock.h>

namespace quarne::tests {
namespace {

// The limit for one wait, not for a whole test.
constexpr double PatienceSeconds = 180;

}  // namespace

void ClientProgram::Launch(std::string_view program) {
    // The search of the log begins anew with each launch.
    logTaken = 0;
    process.emplace(std::vector<std::string>{Desktop.DisplayVariable(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                             "DBUS_SESSION_BUS_ADDRESS=" + SessionBus, ProgramPath(program), "--config",
                                             configuration, "--data-dir", DataFolder()},
                    folder / "output");
    AwaitLog("[CONTENT UPDATE]");
    Await("the window", [&] { return Desktop.HasWindow(); });
}

void ClientProgram::ExpectCleanExit() {
    EXPECT_EQ(process->AwaitExit(PatienceSeconds), 0) << Output();
    ExpectNoFaultReported(Output());
}

void ClientProgram::Submit(std::string text) {
    Type(std::move(text));
    Press("Return");
}

void ClientProgram::Click(engine::Vec2 place) {
    Desktop.MoveMouse(place);
    Do({"click", "1"});
}

void ClientProgram::Pull(engine::Vec2 from, engine::Vec2 to) {
    Desktop.MoveMouse(from);
    Do({"mousedown", "1"});
    Desktop.MoveMouse(to);
    // MoveMouse does not wait for frames by itself, as Do does.
    AwaitFrames();
}

void ClientProgram::Drag(engine::Vec2 from, engine::Vec2 to) {
    Pull(from, to);
    Do({"mouseup", "1"});
}

void ClientProgram::Do(std::vector<std::string> words) {
    Desktop.Do(std::move(words));
    AwaitFrames();
}

/// The frame under way may have missed the input. The next reads it, and the third starts whatever that one made.
void ClientProgram::AwaitFrames() {
    for (int frame = 0; frame < 3; ++frame) {
        // A newly drawn frame wipes the mark away, so its absence proves that one was drawn.
        Desktop.MarkWindow();
        Await("a frame", [&] { return !Desktop.IsMarked(); });
    }
}

void ClientProgram::Await(std::string_view what, const Condition& condition) {
    bool holds = false;
    const auto isSettled = [&] {
        // Comes before the condition, which may depend on what this brings in.
        if (Meanwhile)
            Meanwhile();
        // Asked before looking at the process, so a condition that is met just as the program ends
        // still counts.
        holds = condition();
        return holds || !process->IsRunning();
    };
    // The wait also ends when the program does, so only holds tells success from an early end.
    if (!Eventually(isSettled, PatienceSeconds) || !holds)
        GiveUp(what);
}

bool ClientProgram::TakeLog(std::string_view piece) {
    // Starts behind the last find: a piece of 5 characters found at 10 moves the start to 15, and
    // the same line is not taken twice.
    const auto found = Output().find(piece, logTaken);
    if (found != std::string::npos)
        logTaken = found + piece.size();
    return found != std::string::npos;
}

void ClientProgram::AwaitLog(std::string_view piece) {
    Await(piece, [&] { return TakeLog(piece); });
}

void ClientProgram::AwaitScreen(std::string_view state) {
    // The line break keeps a state from matching a longer name that begins alike.
    AwaitLog(base::Format(" -> {0}\n", state));
    AwaitFrames();
}

void ClientProgram::Repeat(std::string_view what, const std::function<void()>& gesture, const Condition& done) {
    Await(what, [&] {
        // Asked before each gesture, so none is made once the goal is reached.
        if (done())
            return true;
        gesture();
        return false;
    });
}

void ClientProgram::GiveUp(std::string_view what) {
    if (const auto picture = Desktop.Picture(); !picture.Pixels.empty())
        SaveScreenshot(picture, "journey-stuck");
    // Waiting for no time only asks whether the program has ended.
    const auto exit = process->AwaitExit(0);
    throw base::InvalidOperation(base::Format("Waited in vain for '{0}'. The client {1}, and wrote:\n{2}", what,
                                              exit ? base::Format("ended with {0}", *exit) : "still runs", Output()));
}

}  // namespace quarne::tests
