/*
 * Checks that a signal copes with handlers that change it, or destroy it, while it is being
 * raised.
 */
#include "base/signal.hpp"

#include <gtest/gtest.h>

namespace quarne::base {

// The outer raise adds "a" and the inner one "ac". Back in the outer raise, "b" has left, and "c"
// joined too late to be called.
TEST(Signal, HandlersMayJoinLeaveAndRaiseWhileItIsRaised) {
    Signal<int> signal;
    std::string heard;
    Subscription leaving, joining;
    const auto first = signal.Subscribe([&](int depth) {
        heard += "a";
        if (depth > 0)
            return;
        leaving.Reset();
        joining = signal.Subscribe([&](int) { heard += "c"; });
        signal.Raise(1);
    });
    leaving = signal.Subscribe([&](int) { heard += "b"; });

    signal.Raise(0);
    EXPECT_EQ(heard, "aac");
}

TEST(Signal, AHandlerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    const auto first = signal->Subscribe([&] { signal.reset(); });
    const auto second = signal->Subscribe([] { FAIL(); });
    signal->Raise();
    // A subscription that outlives its signal turns false, and the handler that had not yet run is
    // not called.
    EXPECT_FALSE(second);
}

}  // namespace quarne::base
