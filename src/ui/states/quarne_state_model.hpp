#pragma once

#include "base/signal.hpp"

#include <string>
#include <string_view>

namespace quarne::ui {

enum class QuarneComponentState { Loading, Ready, Empty, Error, Disabled, Stale };

/// How far a window that shows the server's data has got with it.
struct QuarneStateModel {
    /// Raises `Changed` unless all three are as they were. Writing a field raises nothing.
    void Set(QuarneComponentState state, std::string_view message = {}, bool canRetry = false) {
        if (state == State && message == Message && canRetry == CanRetry)
            return;
        // A copy, so that every listener hears this change even if one of them makes the next.
        const std::string announced(message);
        State = state;
        Message = announced;
        CanRetry = canRetry;
        Changed.Raise(state, announced, canRetry);
    }

    QuarneComponentState State = QuarneComponentState::Disabled;
    std::string Message;
    bool CanRetry = false;
    base::Signal<QuarneComponentState, std::string, bool> Changed;
};

}  // namespace quarne::ui
