#pragma once

#include <bitset>
#include <cstddef>

namespace quarne::engine {

/// Which buttons of one device are held, and which went down or up during this frame.
template <class Button, std::size_t Count>
class ButtonStates {
public:
    bool IsHeld(Button button) const { return held.test(IndexOf(button)); }
    bool WasPressed(Button button) const { return pressed.test(IndexOf(button)); }
    bool WasReleased(Button button) const { return released.test(IndexOf(button)); }

    void BeginFrame() {
        pressed.reset();
        released.reset();
    }

    /// False when the button was in that state already.
    bool Set(Button button, bool down) {
        if (IsHeld(button) == down)
            return false;
        held.set(IndexOf(button), down);
        (down ? pressed : released).set(IndexOf(button));
        return true;
    }

    void ForgetPress(Button button) { pressed.reset(IndexOf(button)); }

    template <class Visitor>
    void ForEachHeld(Visitor visit) const {
        for (std::size_t index = 0; index < Count; ++index) {
            if (held.test(index))
                visit(static_cast<Button>(index));
        }
    }

private:
    static std::size_t IndexOf(Button button) { return static_cast<std::size_t>(button); }

    std::bitset<Count> held;
    std::bitset<Count> pressed;
    std::bitset<Count> released;
};

}  // namespace quarne::engine
