/*
 * Subscribes click actions to the signal that submitting raises, and leaves empty ones out.
 */
#include "engine/canvas/widgets/button.hpp"

namespace quarne::engine {

Button::Button(std::function<void()> action) {
    WhenClicked(std::move(action));
}

void Button::WhenClicked(std::function<void()> action) {
    if (action)
        Listen(Clicked, std::move(action));
}

}  // namespace quarne::engine
