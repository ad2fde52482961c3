#pragma once

#include "engine/input/input.hpp"
#include "support/test_engine.hpp"

/// What a user does to the devices. Each gesture is seen by the one frame that it steps.
namespace quarne::tests {

inline void Send(TestEngine& engine, std::initializer_list<engine::InputEvent> events) {
    for (const auto& event : events)
        engine.Service<engine::Input>().Push(event);
    engine.StepFrame();
}

inline void Hold(TestEngine& engine, engine::Key key) {
    Send(engine, {engine::KeyEvent{.Code = key}});
}

inline void Release(TestEngine& engine, engine::Key key) {
    Send(engine, {engine::KeyEvent{.Code = key, .Down = false}});
}

inline void Tap(TestEngine& engine, engine::Key key) {
    Send(engine, {engine::KeyEvent{.Code = key}, engine::KeyEvent{.Code = key, .Down = false}});
}

inline void Tap(TestEngine& engine, engine::GamepadButton button) {
    Send(engine, {engine::GamepadButtonEvent{button, true}, engine::GamepadButtonEvent{button, false}});
}

}  // namespace quarne::tests
