/*
 * Picks a click sound from a button's label and plays it, with a hover sound, through the audio
 * manager found at that moment; without a manager the button is silent.
 */
#include "shell/audio/ui_sound_emitter.hpp"

#include "base/text.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "shell/audio/game_audio_manager.hpp"

namespace quarne::shell {

UiClickKind ClickKindOfLabel(std::string_view label) {
    using enum UiClickKind;
    static constexpr std::pair<std::string_view, UiClickKind> Words[] = {
        {"применить", Confirm}, {"войти", Confirm}, {"регистрац", Confirm}, {"подтверд", Confirm},
        {"назад", Back},        {"выйти", Back},    {"закрыть", Back},      {"отмена", Back},
    };
    // The first word found wins, so "закрыть и войти" gives Confirm, because "войти" stands
    // earlier in the table. Cut-off words such as "регистрац" match whatever ending follows.
    for (const auto& [word, kind] : Words) {
        if (base::ContainsIgnoreCase(label, word))
            return kind;
    }
    return Click;
}

void UiSoundEmitter::Exempt(engine::Button& button) {
    auto& emitter = button.Object().GetOrAdd<UiSoundEmitter>();
    // The empty handle makes OnPointerEnter return before it could subscribe again, and the
    // emitter that remains stops AttachButtonSounds from adding another.
    emitter.button = {};
    emitter.clicks.Reset();
}

void UiSoundEmitter::Configure(engine::Button& targetButton, UiClickKind kind) {
    button = targetButton;
    clickKind = kind;
    ListenForClicks();
}

void UiSoundEmitter::OnPointerEnter(const engine::PointerEvent&) {
    if (!button || !button->IsUsable())
        return;
    if (!clicks)
        ListenForClicks();  // The button's owner has cleared its listeners since.
    if (auto* audio = GameAudioManager::Instance(GetEngine()))
        audio->PlayHover();
}

void UiSoundEmitter::ListenForClicks() {
    clicks = button->Clicked.Subscribe([this] {
        if (auto* audio = GameAudioManager::Instance(GetEngine()))
            audio->PlayClick(clickKind);
    });
}

}  // namespace quarne::shell
