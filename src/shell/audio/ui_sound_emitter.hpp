#pragma once

#include "engine/canvas/events/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

namespace quarne::engine {
class Button;
}

namespace quarne::shell {

enum class UiClickKind { Click, Confirm, Back, Error };

/// Guesses from the words of a Russian label what a button does.
UiClickKind ClickKindOfLabel(std::string_view label);

/// Gives a button its hover and click sounds. The audio manager adds one to every button that has none.
class UiSoundEmitter final : public engine::Component, public engine::HoverHandler {
public:
    /// For a button that plays sounds of its own: gives it an emitter that stays silent.
    static void Exempt(engine::Button& button);

    void Configure(engine::Button& targetButton, UiClickKind kind);

private:
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void ListenForClicks();

    engine::Handle<engine::Button> button;
    UiClickKind clickKind = UiClickKind::Click;
    /// Lasts to the end of the frame, so that a button whose action locks or destroys it still sounds.
    base::Subscription clicks;
};

}  // namespace quarne::shell
