/*
 * Hands each request to the `AudioOutput` service, which keeps the voices; the source itself holds
 * only settings.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_output.hpp"

namespace quarne::engine {

void AudioSource::Play() {
    Service<AudioOutput>().Start(*this, Clip, Loop ? AudioOutput::Playback::Loop : AudioOutput::Playback::Once);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip) {
    Service<AudioOutput>().Start(*this, clip, AudioOutput::Playback::OneShot);
}

void AudioSource::Stop() {
    // Disabling a source also leads here, so a missing output is passed over.
    if (auto* output = GetEngine().FindService<AudioOutput>())
        output->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Service<AudioOutput>().IsPlaying(*this);
}

}  // namespace quarne::engine
