/*
 * Keeps a list of playing voices and, at the end of each frame, moves their clocks on, passes
 * volume and pause to their channels and drops those that have ended. A voice has a channel only
 * while a device is open; otherwise its clock alone decides when it ends. Sources are held by
 * plain pointer, so they must call `Stop` before they go.
 */
#include "engine/audio/audio_output.hpp"

#include "base/log.hpp"
#include "base/rounding.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_device.hpp"
#include "engine/scene/math.hpp"

#include <algorithm>

namespace quarne::engine {

/// One playing sound. Its source ends it before it goes.
struct AudioOutput::Voice {
    const AudioSource* Source;
    Asset<AudioClip> Clip;
    Playback Mode;
    double PlayedSeconds = 0;
    std::unique_ptr<SoundChannel> Channel;

    bool HasEnded() const {
        return Channel ? Channel->HasEnded() : Mode != Playback::Loop && PlayedSeconds >= Clip->Seconds();
    }
};

AudioOutput::AudioOutput(Engine& owner)
    : frameEnd(owner.On(FramePhase::End).Subscribe([this, &owner] { Advance(owner.Time().UnscaledDelta); })) {}

AudioOutput::~AudioOutput() = default;

void AudioOutput::OpenDefaultDevice() {
    UseDevice(SoundDevice::TryOpenDefault());
}

void AudioOutput::OpenLoopbackDevice() {
    UseDevice(SoundDevice::TryOpenLoopback(LoopbackSampleRate));
}

void AudioOutput::UseDevice(std::unique_ptr<SoundDevice> opened) {
    if (!opened) {
        base::LogWarning("No audio device could be opened. There will be no sound.");
        return;
    }
    // A channel refers to its device, so the old channels go before the old device does. Voices
    // then start again from the beginning of their clips on the new one.
    for (auto& voice : voices)
        voice.Channel.reset();
    device = std::move(opened);
    for (auto& voice : voices)
        Sound(voice);
}

std::vector<float> AudioOutput::RenderLoopback(double seconds) {
    if (!device)
        throw base::InvalidOperation("The loopback device is not open.");
    return device->Render(base::RoundHalfToEven(seconds * LoopbackSampleRate));
}

void AudioOutput::Start(const AudioSource& source, const Asset<AudioClip>& clip, Playback playback) {
    const bool oneShot = playback == Playback::OneShot;
    // This comes before the checks below, so playing an empty clip still ends the source's earlier
    // `Play`. Its one-shots go on.
    if (!oneShot)
        std::erase_if(voices, [&](const Voice& old) { return old.Source == &source && old.Mode != Playback::OneShot; });
    // Only one-shots are bound by the limit: with 32 voices under way, a `Play` still adds a 33rd.
    if (!clip || !source.IsActiveAndEnabled() || (oneShot && voices.size() >= MaxVoices))
        return;
    voices.push_back({.Source = &source, .Clip = clip, .Mode = playback});
    ++startedSounds;
    Sound(voices.back());
}

void AudioOutput::Stop(const AudioSource& source) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.Source == &source; });
}

bool AudioOutput::IsPlaying(const AudioSource& source) const {
    return std::ranges::find(voices, &source, &Voice::Source) != voices.end();
}

void AudioOutput::Sound(Voice& voice) {
    if (device)
        voice.Channel = std::make_unique<SoundChannel>(*device, *voice.Clip, voice.Mode == Playback::Loop);
    Adjust(voice);
}

void AudioOutput::Adjust(Voice& voice) const {
    if (!voice.Channel)
        return;
    // The volumes multiply: 0.5 here and 0.8 at the source give 0.4. Without a listener the sound
    // runs on at zero gain rather than pausing.
    voice.Channel->SetGain(listeners > 0 ? Clamp01(Volume) * Clamp01(voice.Source->Volume) : 0);
    voice.Channel->SetRunning(!IsHeld(voice));
}

bool AudioOutput::IsHeld(const Voice& voice) const {
    return Paused && !voice.Source->IgnoreListenerPause;
}

void AudioOutput::Advance(double seconds) {
    for (auto& voice : voices) {
        // A held voice gains no time, so without a device it resumes where it was paused.
        voice.PlayedSeconds += IsHeld(voice) ? 0 : seconds;
        Adjust(voice);
    }
    std::erase_if(voices, std::mem_fn(&Voice::HasEnded));
}

}  // namespace quarne::engine
