#pragma once

#include "base/bytes.hpp"
#include "engine/assets/asset.hpp"

namespace quarne::engine {

struct AssetFile;

/// A sound, held unpacked in memory.
struct AudioClip {
    static constexpr std::string_view Extension = ".wav";
    static Asset<AudioClip> Load(const AssetFile& file);

    std::string Name;
    int SampleRate = 44100;
    /// 1 or 2.
    int Channels = 1;
    /// The channels take turns.
    std::vector<std::int16_t> Samples;

    double Seconds() const { return static_cast<double>(Samples.size()) / Channels / SampleRate; }
};

/// Reads 16-bit PCM, mono or stereo. Raises `InvalidData` for any other or a damaged file.
AudioClip DecodeWav(base::ByteSpan file);

}  // namespace quarne::engine
