#pragma once

#include "engine/audio/audio_clip.hpp"

#include <AL/alc.h>

/// All that the engine uses of OpenAL. Only `AudioOutput` includes this.
namespace quarne::engine {

class SoundDevice {
public:
    static std::unique_ptr<SoundDevice> TryOpenDefault();
    static std::unique_ptr<SoundDevice> TryOpenLoopback(int sampleRate);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// OpenAL has one current context for the process, and there may be several engines.
    void MakeCurrent() const;
    /// Silence from any device but the loopback one.
    std::vector<float> Render(int sampleCount) const;

private:
    SoundDevice(ALCdevice* openDevice, ALCcontext* openContext) : device(openDevice), context(openContext) {}
    static std::unique_ptr<SoundDevice> TryAdopt(ALCdevice* opened, const int* attributes);

    ALCdevice* device;
    ALCcontext* context;
};

/// One clip on its way to a device, which must outlive it. It waits for `SetRunning`.
class SoundChannel {
public:
    SoundChannel(const SoundDevice& owner, const AudioClip& clip, bool loop);
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    void SetGain(float gain);
    void SetRunning(bool running);
    bool HasEnded() const;

private:
    int State() const;

    const SoundDevice& device;
    unsigned buffer = 0;
    unsigned source = 0;
};

}  // namespace quarne::engine
