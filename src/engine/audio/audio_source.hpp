#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace quarne::engine {

/// Plays sounds, equally loud wherever it stands. It never starts by itself, and falls silent when it is disabled.
class AudioSource final : public Component {
public:
    /// Plays `Clip` from its start, in place of an earlier `Play`.
    void Play();
    /// Plays the clip once, over whatever else is playing. An empty one is ignored.
    void PlayOneShot(const Asset<AudioClip>& clip);
    /// Ends the one-shots too.
    void Stop();
    /// Whether any of its sounds has not ended. This holds without a device too.
    bool IsPlaying() const;

    Asset<AudioClip> Clip;
    bool Loop = false;
    /// From 0 to 1. A change also reaches the sounds that are playing.
    float Volume = 1;
    bool IgnoreListenerPause = false;

private:
    void OnDisable() override { Stop(); }
};

}  // namespace quarne::engine
