#pragma once

#include "base/signal.hpp"
#include "engine/audio/audio_clip.hpp"

namespace quarne::engine {

class AudioSource;
class Engine;
class SoundDevice;

/// Service: mixes what the sources play. Until a device is opened the sounds run their course unheard.
class AudioOutput {
public:
    static constexpr int LoopbackSampleRate = 44100;
    /// Beyond this many at once, a new one-shot is left out.
    static constexpr std::size_t MaxVoices = 32;

    explicit AudioOutput(Engine& owner);
    ~AudioOutput();

    /// Without a sound card this logs one warning, and the program goes on in silence.
    /// It changes the environment, so call it before the engine starts any background work.
    void OpenDefaultDevice();
    /// A device that plays into memory, and only as far as `RenderLoopback` asks.
    void OpenLoopbackDevice();

    /// The next samples of the loopback device, in mono and from -1 to 1.
    std::vector<float> RenderLoopback(double seconds);

    /// How many sounds have begun since the output was made, with or without a device. Unlike the number of sounds
    /// under way, it does not depend on how long they take to play.
    std::size_t StartedSoundCount() const { return startedSounds; }

    /// The listener's volume, from 0 to 1, over all sources.
    float Volume = 1;
    /// Holds every source that does not ignore it.
    bool Paused = false;

private:
    friend class AudioListener;
    friend class AudioSource;

    enum class Playback { Once, Loop, OneShot };
    struct Voice;

    void Start(const AudioSource& source, const Asset<AudioClip>& clip, Playback playback);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    void UseDevice(std::unique_ptr<SoundDevice> opened);
    void Sound(Voice& voice);
    void Adjust(Voice& voice) const;
    bool IsHeld(const Voice& voice) const;
    void Advance(double seconds);

    std::unique_ptr<SoundDevice> device;
    std::vector<Voice> voices;
    int listeners = 0;
    std::size_t startedSounds = 0;
    base::Subscription frameEnd;
};

}  // namespace quarne::engine
