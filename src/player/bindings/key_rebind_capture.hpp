#pragma once

#include "engine/input/controls.hpp"
#include "engine/scene/component.hpp"
#include "player/execution_order.hpp"

namespace quarne::player {

/// Waits for the next key and hands it to whoever asked; Escape cancels. Nobody else sees that key, so it neither
/// closes a window nor presses a button.
class KeyRebindCapture final : public engine::Component {
public:
    using Completed = std::function<void(engine::Key)>;
    using Cancelled = std::function<void()>;

    KeyRebindCapture() : Component(ExecutionOrder::KeyCapture) {}

    /// Cancels an earlier capture first. The key or click that started this one is not taken.
    static void Begin(engine::Engine& engine, Completed onCompleted, Cancelled onCancelled = {});
    static void Cancel(engine::Engine& engine);
    static bool IsCapturing(const engine::Engine& engine);

private:
    struct Capture {
        Completed OnCompleted;
        Cancelled OnCancelled;
        /// False for the rest of the frame in which it began.
        bool Listening = false;
        engine::Key Taken = engine::Key::None;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void TakeKey();

    Capture capture;
};

}  // namespace quarne::player
