#pragma once

#include "base/signal.hpp"

namespace quarne::player {

/// Service: the flags that windows raise while they own the keyboard or the pointer. They outlast scene loads.
class ChatInputCapture {
public:
    bool IsCaptured() const { return flags != Flags{}; }
    bool IsChatCaptured() const { return flags.Chat; }
    bool IsMenuCaptured() const { return flags.Menu; }
    bool IsInventoryCaptured() const { return flags.Inventory; }
    bool IsPartyCaptured() const { return flags.Party; }
    bool IsUiCaptured() const { return flags.Ui; }

    void SetCaptured(bool captured) { Change(flags.Chat, captured); }
    void SetMenuCaptured(bool captured) { Change(flags.Menu, captured); }
    void SetInventoryCaptured(bool captured) { Change(flags.Inventory, captured); }
    void SetPartyCaptured(bool captured) { Change(flags.Party, captured); }
    void SetUiCaptured(bool captured) { Change(flags.Ui, captured); }
    void Reset() { Change(flags, Flags{}); }

    /// Raised when `IsCaptured` changes, not for each flag.
    base::Signal<bool> Changed;

private:
    struct Flags {
        bool Chat = false;
        bool Menu = false;
        bool Inventory = false;
        bool Party = false;
        bool Ui = false;

        bool operator==(const Flags&) const = default;
    };

    template <class T>
    void Change(T& target, T value) {
        const bool wasCaptured = IsCaptured();
        target = value;
        if (IsCaptured() != wasCaptured)
            Changed.Raise(!wasCaptured);
    }

    Flags flags;
};

}  // namespace quarne::player
