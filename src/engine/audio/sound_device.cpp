/*
 * Wraps an OpenAL device with its context, and one buffer and source for each playing clip. OpenAL
 * calls act on the current context, so a channel makes its device's context current before it
 * touches its source or buffer.
 */
#include "engine/audio/sound_device.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <cstdlib>
#include <dlfcn.h>

namespace quarne::engine {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card the drivers write a screenful to the terminal. ALSOFT_LOGLEVEL brings it back.
void QuietenDrivers() {
    // A level already set in the environment leaves the ALSA messages on as well.
    if (std::getenv("ALSOFT_LOGLEVEL"))
        return;
    setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
    // The library stays loaded, or it would forget the handler.
    auto* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (auto* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::TryOpenDefault() {
    QuietenDrivers();
    // Our sounds have no direction, so filtering them for headphones would only colour them.
    const int attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return TryAdopt(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::TryOpenLoopback(int sampleRate) {
    const int attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return TryAdopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over the opened device: it ends up owned by the result, or is closed here when no context
// can be made. The attributes are pairs closed by a zero.
std::unique_ptr<SoundDevice> SoundDevice::TryAdopt(ALCdevice* opened, const int* attributes) {
    if (!opened)
        return nullptr;
    if (auto* created = alcCreateContext(opened, attributes))
        return std::unique_ptr<SoundDevice>(new SoundDevice(opened, created));
    alcCloseDevice(opened);
    return nullptr;
}

SoundDevice::~SoundDevice() {
    // A context must not be current when it is destroyed, and a device cannot be closed while it
    // still has one. Other devices set their own context again through `MakeCurrent`.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != context)
        alcMakeContextCurrent(context);
}

std::vector<float> SoundDevice::Render(int sampleCount) const {
    std::vector<float> samples(sampleCount);
    alcRenderSamplesSOFT(device, samples.data(), sampleCount);
    return samples;
}

SoundChannel::SoundChannel(const SoundDevice& owner, const AudioClip& clip, bool loop) : device(owner) {
    device.MakeCurrent();
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples into the buffer, so the channel does not need the clip afterwards.
    alBufferData(buffer, clip.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.Samples.data(),
                 static_cast<ALsizei>(std::span(clip.Samples).size_bytes()), clip.SampleRate);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop);
}

SoundChannel::~SoundChannel() {
    device.MakeCurrent();
    // The source goes first, because a buffer still attached to a source cannot be deleted.
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
}

void SoundChannel::SetGain(float gain) {
    device.MakeCurrent();
    alSourcef(source, AL_GAIN, gain);
}

void SoundChannel::SetRunning(bool running) {
    // `State` also makes the context current for the calls below. A stopped source matches neither
    // case, so asking again each frame does not restart a sound that has ended.
    const int state = State();
    if (running && (state == AL_INITIAL || state == AL_PAUSED))
        alSourcePlay(source);
    else if (!running && state == AL_PLAYING)
        alSourcePause(source);
}

// A channel that is paused or was not yet started has not ended.
bool SoundChannel::HasEnded() const {
    return State() == AL_STOPPED;
}

int SoundChannel::State() const {
    device.MakeCurrent();
    ALint state = AL_STOPPED;  // Stays so when the device had no source to give.
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace quarne::engine
