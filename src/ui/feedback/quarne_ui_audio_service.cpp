/*
 * Plays one widget sound at a time request as a one-shot on a single shared audio source. Shared
 * supplies the component, OnCreate prepares its source, and Play looks the default clips up on
 * first use, unless Configure has already put a set in place.
 */
#include "ui/feedback/quarne_ui_audio_service.hpp"

#include "base/enum_names.hpp"
#include "base/text.hpp"
#include "content/assets/content_asset_resolver.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/singleton.hpp"
#include "shell/settings/game_settings_store.hpp"

namespace quarne::ui {
namespace {

/// A sound is named after its enumerator: "ui.audio.hover" when downloaded, "Quarne/UI/Audio/Hover" when built in.
QuarneUiAudioService::Clips ResolveDefaultClips(content::ContentAssetResolver& resolver) {
    QuarneUiAudioService::Clips clips;
    for (std::size_t index = 0; index < clips.size(); ++index) {
        const std::string name(base::EnumName(static_cast<QuarneUiSound>(index)));
        clips[index] = resolver.ResolveAudio("ui.audio." + base::ToLower(name), "Quarne/UI/Audio/" + name);
    }
    return clips;
}

}  // namespace

QuarneUiAudioService& QuarneUiAudioService::Shared(engine::Engine& engine) {
    return engine::EnsureSingleton<QuarneUiAudioService>(engine, "QuarneUiAudioService");
}

void QuarneUiAudioService::OnCreate() {
    // An instance that loses the claim keeps an empty source, so its Play makes no sound.
    if (!engine::ClaimSingleton(*this))
        return;
    Object().KeepAcrossLoads();
    source = Object().GetOrAdd<engine::AudioSource>();
    source->IgnoreListenerPause = true;
}

void QuarneUiAudioService::Play(QuarneUiSound sound) {
    if (!clips)
        clips = ResolveDefaultClips(Service<content::ContentAssetResolver>());
    // The enumerator becomes an array index below, so an undefined value has to stop here.
    if (!source || !base::IsDefined(sound))
        return;
    const auto& audio = Service<shell::GameSettingsStore>().Current().Audio;
    // Computed for each sound, so a changed setting counts from the next one: master 0.5 and UI
    // 0.4 give 0.2.
    source->Volume = audio.MasterVolume * audio.UiVolume;
    source->PlayOneShot((*clips)[static_cast<std::size_t>(sound)]);
}

}  // namespace quarne::ui
