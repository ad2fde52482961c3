/*
 * Turns the state of the scene, the pause menu and the settings into sound by looking at them
 * again at intervals. OnCreate loads the clips before it makes the sources, because the wind
 * source takes its clip at that moment. The scene subscription and the routine come last, since
 * both use the sources. Interface sounds share one source as one-shots, while the wind loops on
 * another.
 */
#include "shell/audio/game_audio_manager.hpp"

#include "base/log.hpp"
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/singleton.hpp"
#include "ports/world_lifecycle_port.hpp"
#include "shell/presentation/game_scene.hpp"
#include "shell/settings/game_settings_store.hpp"

#include <algorithm>

namespace quarne::shell {
namespace {

/// The wind stays in the background even at full volume.
constexpr float AmbienceShare = 0.36f;

}  // namespace

GameAudioManager& GameAudioManager::EnsureCreated(engine::Engine& engine,
                                                  std::shared_ptr<ports::IWorldLifecyclePort> world,
                                                  std::function<bool()> isPauseMenuOpen) {
    auto& manager = engine::EnsureSingleton<GameAudioManager>(engine, "GameAudioManager");
    // These arrive after the manager exists, so the refresh methods test both for being empty. A
    // second call replaces them.
    manager.worldLifecycle = std::move(world);
    manager.pauseMenuIsOpen = std::move(isPauseMenuOpen);
    return manager;
}

GameAudioManager* GameAudioManager::Instance(const engine::Engine& engine) {
    return engine::FindSingleton<GameAudioManager>(engine);
}

void GameAudioManager::ResetStaticState(engine::Engine& engine) {
    if (auto* instance = Instance(engine))
        instance->Object().Destroy();
}

void GameAudioManager::PlayClick(UiClickKind kind) {
    switch (kind) {
    case UiClickKind::Confirm: return PlayOneShot(confirmClip);
    case UiClickKind::Back: return PlayOneShot(backClip);
    case UiClickKind::Error: return PlayOneShot(errorClip);
    case UiClickKind::Click: break;
    }
    PlayOneShot(clickClip);
}

void GameAudioManager::PlayOneShot(const Clip& clip) {
    interfaceSource->PlayOneShot(clip);
}

void GameAudioManager::OnCreate() {
    if (!engine::ClaimSingleton(*this))
        return;
    Object().KeepAcrossLoads();
    LoadClips();
    CreateSources();
    Listen(GetScene().Loaded, [this](const auto&) { OnSceneLoaded(); });
    StartRoutine(RefreshRepeatedly());
}

void GameAudioManager::LoadClips() {
    const auto load = [&](Clip& clip, const std::string& name) {
        // Each clip has a guard of its own, so that one failed load does not keep the rest from
        // being tried.
        engine::Guarded(name,
                        [&] { clip = Service<engine::Assets>().Load<engine::AudioClip>("Quarne/Audio/" + name); });
    };
    load(hoverClip, "UI/ui_hover");
    load(clickClip, "UI/ui_click");
    load(confirmClip, "UI/ui_confirm");
    load(backClip, "UI/ui_back");
    load(errorClip, "UI/ui_error");
    load(menuOpenClip, "UI/ui_menu_open");
    load(menuCloseClip, "UI/ui_menu_close");
    load(windClip, "World/ambient_wind_loop");
    if (!hoverClip || !clickClip || !windClip)
        base::LogWarning("One or more Quarne audio resources were not loaded.");
}

void GameAudioManager::CreateSources() {
    interfaceSource = &Object().Add<engine::AudioSource>();
    interfaceSource->IgnoreListenerPause = true;
    ambienceSource = &Object().Add<engine::AudioSource>();
    ambienceSource->Loop = true;
    ambienceSource->Clip = windClip;
    fallbackListener = &Object().Add<engine::AudioListener>();
}

void GameAudioManager::OnSceneLoaded() {
    // The next RefreshPauseSound then just records what it sees, so a menu left open in the old
    // scene makes no closing sound in the new one.
    seenPauseState.reset();
    RefreshFallbackListener();
    RefreshAmbience();
    AttachButtonSounds();
}

engine::Routine GameAudioManager::RefreshRepeatedly() {
    for (;;) {
        AttachButtonSounds();
        RefreshFallbackListener();
        RefreshPauseSound();
        RefreshVolumes();
        RefreshAmbience();
        // Unscaled time keeps the looks coming even if game time is stopped.
        co_await engine::UnscaledSeconds(RefreshSeconds);
    }
}

void GameAudioManager::AttachButtonSounds() {
    for (auto* button : GetScene().FindAll<engine::Button>(engine::Search::All)) {
        auto& object = button->Object();
        // Leaving an existing emitter alone keeps repeated looks from subscribing twice, and
        // respects a button silenced by UiSoundEmitter::Exempt.
        if (object.Get<UiSoundEmitter>())
            continue;
        // The label is read once, when the emitter is added. A button without text passes an empty
        // label and gets the plain click.
        const auto* label = object.GetInChildren<engine::Text>(engine::Search::All);
        object.Add<UiSoundEmitter>().Configure(*button, ClickKindOfLabel(label ? label->GetText() : ""));
    }
}

void GameAudioManager::RefreshFallbackListener() {
    const auto isOther = [&](const auto* listener) {
        // Its own listener must not count, or it would switch itself off at one look and on again
        // at the next.
        return listener != fallbackListener && listener->IsActiveAndEnabled();
    };
    fallbackListener->SetEnabled(std::ranges::none_of(GetScene().FindAll<engine::AudioListener>(), isOther));
}

void GameAudioManager::RefreshPauseSound() {
    const bool open = pauseMenuIsOpen && pauseMenuIsOpen();
    // The exchange stores the new state and returns the old one. An empty old state stays silent,
    // false then true plays the opening sound, and true then true plays nothing.
    if (const auto before = std::exchange(seenPauseState, open); before && *before != open)
        PlayOneShot(open ? menuOpenClip : menuCloseClip);
}

void GameAudioManager::RefreshVolumes() {
    const auto& audio = Service<GameSettingsStore>().Current().Audio;
    interfaceSource->Volume = audio.MasterVolume * audio.UiVolume;
    // With a master volume of 0.5 and effects at 1, the wind gets 0.5 * 1 * 0.36 = 0.18.
    ambienceSource->Volume = audio.MasterVolume * audio.EffectsVolume * AmbienceShare;
}

void GameAudioManager::RefreshAmbience() {
    // The port is tested before it is asked, so a manager without one keeps the wind stopped.
    const bool wanted = GetScene().Current().Name == GameSceneName && worldLifecycle && worldLifecycle->IsInWorld();
    if (!wanted)
        ambienceSource->Stop();
    else if (!ambienceSource->IsPlaying())
        ambienceSource->Play();
}

}  // namespace quarne::shell
