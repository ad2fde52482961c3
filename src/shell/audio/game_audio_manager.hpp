#pragma once

#include "engine/audio/audio_clip.hpp"
#include "shell/audio/ui_sound_emitter.hpp"

namespace quarne::engine {
class AudioListener;
class AudioSource;
}  // namespace quarne::engine

namespace quarne::ports {
class IWorldLifecyclePort;
}

namespace quarne::shell {

/// Plays the sounds of buttons and of the pause menu, and the wind while the player is in the world.
/// It looks at the scene and the settings a few times a second, so no screen has to know of it.
class GameAudioManager final : public engine::Component {
public:
    using Clip = engine::Asset<engine::AudioClip>;

    static constexpr int ExecutionOrder = -7000;
    static constexpr double RefreshSeconds = 0.35;

    GameAudioManager() : Component(ExecutionOrder) {}

    /// Without the port there is no wind, and without the question no sound of the menu.
    static GameAudioManager& EnsureCreated(engine::Engine& engine, std::shared_ptr<ports::IWorldLifecyclePort> world,
                                           std::function<bool()> isPauseMenuOpen = {});
    static GameAudioManager* Instance(const engine::Engine& engine);
    static void ResetStaticState(engine::Engine& engine);

    void PlayHover() { PlayOneShot(hoverClip); }
    void PlayClick(UiClickKind kind);
    void PlayError() { PlayOneShot(errorClip); }
    void PlayOneShot(const Clip& clip);

private:
    void OnCreate() override;
    void LoadClips();
    void CreateSources();
    void OnSceneLoaded();
    engine::Routine RefreshRepeatedly();

    void AttachButtonSounds();
    void RefreshFallbackListener();
    void RefreshPauseSound();
    void RefreshVolumes();
    void RefreshAmbience();

    std::shared_ptr<ports::IWorldLifecyclePort> worldLifecycle;
    std::function<bool()> pauseMenuIsOpen;
    /// Empty until the first look in each scene.
    std::optional<bool> seenPauseState;

    engine::AudioSource* interfaceSource = nullptr;
    engine::AudioSource* ambienceSource = nullptr;
    engine::AudioListener* fallbackListener = nullptr;

    Clip hoverClip;
    Clip clickClip;
    Clip confirmClip;
    Clip backClip;
    Clip errorClip;
    Clip menuOpenClip;
    Clip menuCloseClip;
    Clip windClip;
};

}  // namespace quarne::shell
