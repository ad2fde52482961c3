#pragma once

#include "engine/canvas/widgets/widget.hpp"

namespace quarne::engine {

/// Goes on an object that has a `CanvasImage` already, and tints it. A caption is a child of the caller's making.
class Button final : public Widget {
public:
    /// The action, if there is one, is the first to hear `Clicked`.
    explicit Button(std::function<void()> action = {});

    /// Subscribes for the life of the button. An empty action is ignored.
    void WhenClicked(std::function<void()> action);

    base::Signal<> Clicked;

private:
    void OnSubmit() override { Clicked.Raise(); }
};

}  // namespace quarne::engine
