/*
 * Starts a private Xvfb server and works it from two sides. Input goes through short-lived xdotool
 * processes, while windows are found, read, marked and closed over one Xlib connection that lives
 * as long as the desktop. The window is looked up afresh for each action, so a program may open,
 * move or lose it between calls. Screen places count from the top left, whereas callers count from
 * the bottom left, and the mouse code converts between them.
 */
#include "journey/virtual_desktop.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "base/text.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quarne::tests {
namespace {

// The same magenta twice: as it is read back, and as the 24-bit value that is drawn.
constexpr engine::Pixel MarkColor{255, 0, 255, 255};
constexpr unsigned long MarkValue = 0xff00ff;

/// A window, with its place on the screen counted from the top left.
struct ShownWindow {
    // Stays 0 when no window is shown, which the callers take as "none".
    Window Id = 0;
    engine::Int2 Corner{0};
    engine::Int2 Size{0};
};

}  // namespace

struct VirtualDesktop::Connection {
    explicit Connection(const std::string& name) : Server(XOpenDisplay(name.c_str())) {
        if (!Server)
            throw base::IoError("The display " + name + " cannot be opened.");
        // A window may go at any moment, which is no reason to end the process.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        // On a busy machine any key may stay down for long.
        XAutoRepeatOff(Server);
        XSync(Server, False);
    }
    ~Connection() { XCloseDisplay(Server); }

    // Children of the root come from the bottom of the stack to the top, so the last viewable one
    // is the topmost. Unmapped windows are passed over.
    ShownWindow FindWindow() const {
        Window ignored = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(Server, DefaultRootWindow(Server), &ignored, &ignored, &children, &count);
        ShownWindow found;
        for (const Window child : std::span(children, count)) {
            if (XWindowAttributes state; XGetWindowAttributes(Server, child, &state) && state.map_state == IsViewable)
                found = {child, {state.x, state.y}, {state.width, state.height}};
        }
        XFree(children);
        return found;
    }

    engine::Image ReadTopLeft(Window window, engine::Int2 size) const {
        // The window may vanish after it was found. The error handler then lets XGetImage return
        // null, and the result is an empty image.
        auto* shown = window ? XGetImage(Server, window, 0, 0, size.x, size.y, AllPlanes, ZPixmap) : nullptr;
        if (!shown)
            return {};
        auto image = engine::Image::Filled(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // A value of 0x123456 holds red 0x12, green 0x34 and blue 0x56.
                const auto value = XGetPixel(shown, x, y);
                image.At(x, y) = engine::Pixel(value >> 16, value >> 8, value, 255);
            }
        }
        XDestroyImage(shown);
        return image;
    }

    Display* Server;
};

// Xvfb picks a free display number itself and writes it to descriptor 3, which the shell points at
// the file passed as $0. With exec, Xvfb takes the shell's place, so the child process is the
// server itself. Without -noreset the server would start afresh when its last client leaves, and
// lose the keyboard layouts.
VirtualDesktop::VirtualDesktop()
    : server({"sh", "-c", "exec Xvfb -displayfd 3 -screen 0 1366x768x24 -noreset 3> \"$0\"", folder / "number"},
             folder / "server") {
    const auto number = folder / "number";
    // The shell creates the file before Xvfb writes to it, so its existence is not enough. The
    // line break shows that the number is complete.
    if (!Eventually([&] { return base::FileExists(number) && base::ReadText(number).ends_with('\n'); }))
        throw base::IoError("Xvfb did not start: " + server.Output());
    const auto name = base::Format(":{0}", base::Trim(base::ReadText(number)));
    // Has to be set before the first Run, which puts it in front of the command.
    displayVariable = "DISPLAY=" + name;
    // Otherwise xdotool borrows a key for each Cyrillic letter, and may give it back before a slow client has looked.
    Run({"setxkbmap", "us,ru"});
    connection = std::make_unique<Connection>(name);
}

VirtualDesktop::~VirtualDesktop() = default;

void VirtualDesktop::Run(std::vector<std::string> command) const {
    command.insert(command.begin(), {displayVariable, "LC_ALL=C.UTF-8"});
    ChildProcess tool(command, folder / "tool");
    if (tool.AwaitExit() != 0)
        throw base::IoError(base::Format("'{0}' failed: {1}", base::Join(command, " "), tool.Output()));
}

void VirtualDesktop::Do(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    Run(std::move(words));
}

void VirtualDesktop::MoveMouse(engine::Vec2 place) const {
    const auto window = connection->FindWindow();
    // With the window at (100, 50) and 600 high, the place (20, 150) becomes (120, 50 + 600 - 150)
    // = (120, 500).
    const auto target = window.Corner + engine::Int2(place.x, static_cast<float>(window.Size.y) - place.y);
    Do({"mousemove", std::to_string(target.x), std::to_string(target.y)});
}

void VirtualDesktop::CloseWindow() const {
    auto* display = connection->Server;
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = connection->FindWindow().Id,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    // This message asks the program to close its window by itself, so its own shutdown runs,
    // unlike when a connection is killed.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Xlib buffers requests; without this the message could still be waiting here when the caller
    // goes on.
    XSync(display, False);
}

bool VirtualDesktop::HasWindow() const {
    return connection->FindWindow().Id != 0;
}

engine::Image VirtualDesktop::Picture() const {
    const auto window = connection->FindWindow();
    return connection->ReadTopLeft(window.Id, window.Size);
}

void VirtualDesktop::MarkWindow() const {
    auto* display = connection->Server;
    auto* pen = DefaultGC(display, DefaultScreen(display));
    XSetForeground(display, pen, MarkValue);
    XDrawPoint(display, connection->FindWindow().Id, pen, 0, 0);
    XSync(display, False);
}

bool VirtualDesktop::IsMarked() const {
    const auto corner = connection->ReadTopLeft(connection->FindWindow().Id, {1, 1});
    // A window that cannot be read counts as marked, so a caller waiting for the dot to vanish
    // goes on waiting until there is a picture to judge.
    return corner.Pixels.empty() || corner.At(0, 0) == MarkColor;
}

}  // namespace quarne::tests
