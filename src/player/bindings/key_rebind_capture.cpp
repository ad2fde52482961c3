/*
 * Runs a key capture as a small state machine on a singleton component. `Begin` stores the
 * callbacks, `OnUpdate` switches listening on, `TakeKey` records a press at a later input refresh,
 * and the following `OnUpdate` delivers it.
 */
#include "player/bindings/key_rebind_capture.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/singleton.hpp"

namespace quarne::player {

using engine::Key;

void KeyRebindCapture::Begin(engine::Engine& engine, Completed onCompleted, Cancelled onCancelled) {
    Cancel(engine);
    engine::EnsureSingleton<KeyRebindCapture>(engine, "KeyRebindCapture").capture = {
        .OnCompleted = std::move(onCompleted), .OnCancelled = std::move(onCancelled)};
}

void KeyRebindCapture::Cancel(engine::Engine& engine) {
    auto* instance = engine::FindSingleton<KeyRebindCapture>(engine);
    if (!instance)
        return;
    if (const auto ended = std::exchange(instance->capture, {}); ended.OnCancelled)
        ended.OnCancelled();
}

bool KeyRebindCapture::IsCapturing(const engine::Engine& engine) {
    const auto* instance = engine::FindSingleton<KeyRebindCapture>(engine);
    return instance && instance->capture.OnCompleted;
}

void KeyRebindCapture::OnCreate() {
    Listen(Service<engine::Input>().Refreshed, [this] { TakeKey(); });
}

// The key is taken before anyone reads the frame's input, and handed over after everyone has.
void KeyRebindCapture::TakeKey() {
    if (!capture.Listening)
        return;
    auto& input = Service<engine::Input>();
    for (const Key key : base::EnumValues<Key>()) {
        if (!input.WasPressed(key))
            continue;
        // Each key pressed in this refresh is consumed, but only the first in enum order is kept,
        // so of two pressed together the second is lost to everyone.
        input.Consume(key);
        if (capture.Taken == Key::None)
            capture.Taken = key;
    }
}

void KeyRebindCapture::OnUpdate() {
    // A capture begun from a callback further down starts listening only at the next update,
    // because this line has already run.
    capture.Listening = capture.OnCompleted != nullptr;
    if (capture.Taken == Key::Escape) {
        Cancel(GetEngine());
    } else if (capture.Taken != Key::None) {
        // The capture is emptied before the call, so that the callback may start a new one;
        // clearing it afterwards would wipe that out.
        const auto ended = std::exchange(capture, {});
        ended.OnCompleted(ended.Taken);
    }
}

}  // namespace quarne::player
