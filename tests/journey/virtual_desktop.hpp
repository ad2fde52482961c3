#pragma once

#include "engine/render/image.hpp"
#include "support/child_process.hpp"
#include "support/temporary_folder.hpp"

#include <memory>

namespace quarne::tests {

/// An X server with a Latin and a Russian keyboard, for one window at a time. Places are in pixels from the bottom left
/// corner of that window, as the engine counts them.
class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();

    /// "DISPLAY=:n", for a program's environment.
    const std::string& DisplayVariable() const { return displayVariable; }

    /// Runs an xdotool command, and returns when the server has its events.
    void Do(std::vector<std::string> words) const;
    void MoveMouse(engine::Vec2 place) const;
    /// As the close button of a window manager does.
    void CloseWindow() const;

    bool HasWindow() const;
    /// Empty without a window.
    engine::Image Picture() const;
    /// Paints a dot on the window, which its next frame will wipe out.
    void MarkWindow() const;
    bool IsMarked() const;

private:
    struct Connection;

    void Run(std::vector<std::string> command) const;

    TemporaryFolder folder;
    ChildProcess server;
    std::string displayVariable;
    std::unique_ptr<Connection> connection;
};

}  // namespace quarne::tests
