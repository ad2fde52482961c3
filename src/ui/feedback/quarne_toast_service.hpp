#pragma once

#include "engine/scene/component.hpp"

#include <deque>
#include <string>

namespace quarne::ui {

enum class QuarneToastType { Success, Info, Warning, Error };

/// Short messages in the top right corner: one at a time, in the order of their arrival.
class QuarneToastService final : public engine::Component {
public:
    static QuarneToastService& Shared(engine::Engine& engine);

    /// The message is a localization key or a plain text; a blank one is dropped. It stays for 1 to 8 real seconds.
    static void Show(engine::Engine& engine, std::string_view message, QuarneToastType type, float duration);

private:
    struct Toast {
        std::string Message;
        QuarneToastType Type;
        float Duration;
    };

    void OnCreate() override;
    engine::Routine WorkOffQueue();
    engine::Routine Present(Toast toast);

    std::deque<Toast> queue;
    engine::Handle<engine::SceneObject> host;
    engine::RoutineHandle worker;
};

}  // namespace quarne::ui
